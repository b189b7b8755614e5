/*
 * Lets the console drive and inspect what the tutorial shows: the banner, the speaking character
 * with its typewriter, and the highlight. Three Register helpers add the operations, one for each
 * part, and three Section functions read the same parts back for the single tutorialView state
 * section. Operations that take an object path resolve it through Target, and typewriter calls
 * reach the typewriter through the character. ShowGoal and Say store an entry under one fixed name
 * and then show it by that name.
 */
#include "console/TutorialViewBindings.h"

#include <string>
#include <string_view>

#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "console/WidgetInspector.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "tutorial/HighlightScreen.h"
#include "tutorial/TutorialBanner.h"
#include "tutorial/TutorialCharacter.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/Typewriter.h"
#include "tutorial/UIFogTest.h"

namespace drift {

template <>
struct ConsoleEnumNames<HighlightType> {
    // HighlightSection writes the same two spellings by hand, so a change here has to be made
    // there too.
    static constexpr std::string_view names[] = {"World", "Screen"};
};

namespace {

using nlohmann::json;

// The name under which the console's own display and line are kept.
constexpr const char* kConsoleEntry = "console";

// Resolve returns a reference, so the pointer handed on to the highlight calls is not null.
GameObject* Target(const std::string& call, const std::string& path) {
    return &WidgetInspector::Resolve(*Scene::Active(), call, path);
}

// Two things must exist: the character, which InstanceFor looks up, and its typewriter, which may
// be null. Checking here covers all four Typewriter operations.
Typewriter& TypewriterFor(const std::string& call) {
    TutorialCharacter& character = OperationRegistry::InstanceFor<TutorialCharacter>(call);
    if (!character.typewriter) throw ConsoleError("call " + call + ": the tutorial character has no typewriter");
    return *character.typewriter;
}

// A label that is missing or switched off reads as empty, so text left on a hidden label is not
// reported as showing.
std::string TextOf(const Text* t) { return t && t->gameObject().activeSelf() ? t->PlainText() : ""; }

json BannerSection() {
    const TutorialBanner* b = TutorialBanner::Instance();
    if (!b) return nullptr;
    // The image follows the same rule as TextOf and is empty when hidden. fill is null in that
    // case instead, so that 0 can still mean an empty bar.
    return {{"active", b->IsActive()},
            {"before", TextOf(b->beforeText)},
            {"after", TextOf(b->afterText)},
            {"image", b->image && b->image->gameObject().activeSelf() ? b->image->sprite : ""},
            {"counter", TextOf(b->counterText)},
            {"fill", b->fillBar && b->fillBar->gameObject().activeSelf() ? JsonReply::Number(b->fillBar->value())
                                                                          : json(nullptr)},
            {"scale", JsonReply::Number(b->gameObject().localScale.x)}};
}

json CharacterSection() {
    const TutorialCharacter* c = TutorialCharacter::Instance();
    if (!c) return nullptr;
    const Typewriter* t = c->typewriter;
    // Without a typewriter the line is empty, typed is 0 and both typing and continueShown are
    // false, so the section keeps its shape. continueShown also needs the button to exist and be
    // active.
    return {{"active", c->IsCharacterActive()},
            {"hidden", c->characterHidden},
            {"line", t ? t->textToShow : ""},
            {"typed", t ? t->revealed() : 0},
            {"typing", t && t->typing()},
            {"continueShown", t && t->continueButton && t->continueButton->activeSelf()}};
}

json HighlightSection() {
    const UIFogTest* f = UIFogTest::Instance();
    if (!f) return nullptr;
    // The target is given as its path, or as an empty string when nothing is highlighted. point
    // and pixel are braced pairs, which become [x, y] arrays.
    return {{"target", f->currentTarget ? f->currentTarget->Path() : ""},
            {"mode", f->mode == HighlightType::World ? "World" : "Screen"},
            {"radius", JsonReply::Number(f->radius)},
            {"currentRadius", JsonReply::Number(f->currentRadius)},
            {"point", {JsonReply::Number(f->highlightPoint.x), JsonReply::Number(f->highlightPoint.y)}},
            {"pixel", {JsonReply::Number(f->HighlightPixel().x), JsonReply::Number(f->HighlightPixel().y)}},
            {"drawn", f->Drawn()}};
}

// Most operations bind straight to the banner. The two lambdas exist because a TutorialDisplay is
// a struct, which they assemble from plain console values.
void RegisterBanner(OperationRegistry& ops) {
    using B = TutorialBanner;
    ops.RegisterMethod("TutorialBanner.SetDisplay", &B::SetDisplay, {"display", "hide"});
    ops.RegisterMethod("TutorialBanner.SetupCounter", &B::SetupCounter, {"max"});
    ops.RegisterMethod("TutorialBanner.SetValue", &B::SetValue, {"value"});
    ops.RegisterMethod("TutorialBanner.DisableBanner", &B::DisableBanner, {});
    ops.RegisterMethod("TutorialBanner.EnableBanner", &B::EnableBanner, {});
    ops.RegisterMethod("TutorialBanner.Pulse", &B::Pulse, {});
    ops.RegisterMethod("TutorialBanner.IsActive", &B::IsActive, {});
    ops.RegisterFunction("TutorialBanner.InstanceExists", &B::InstanceExists, {});
    ops.RegisterFunction(
        "TutorialBanner.AddDisplay",
        [](std::string name, std::string before, std::string image, std::string after, double maxValue) {
            TutorialDisplay d;
            d.name = std::move(name);
            // Each has flag must be set before its string is moved, since a moved-from string has
            // no specified content. Empty text means the part is absent: before "Collect", image
            // "" and after "coins" give a display with both texts and no image.
            d.hasBefore = !before.empty();
            d.beforeText = std::move(before);
            d.hasImage = !image.empty();
            d.image = std::move(image);
            d.hasAfter = !after.empty();
            d.afterText = std::move(after);
            // Only a positive maximum makes the display counted: 5 counts, while 0 or -1 does not.
            // maxValue is stored either way.
            d.counted = maxValue > 0;
            d.maxValue = maxValue;
            OperationRegistry::InstanceFor<B>("TutorialBanner.AddDisplay").AddDisplay(d);
        },
        {"name", "before", "image", "after", "maxValue"});
    // A goal of the caller's own, shown at once: no counter when maxValue is 0.
    ops.RegisterFunction(
        "TutorialBanner.ShowGoal",
        [](std::string before, std::string after, double maxValue) {
            B& banner = OperationRegistry::InstanceFor<B>("TutorialBanner.ShowGoal");
            // No image is set here, so those fields keep the defaults of TutorialDisplay.
            TutorialDisplay d;
            d.name = kConsoleEntry;
            d.hasBefore = !before.empty();
            d.beforeText = std::move(before);
            d.hasAfter = !after.empty();
            d.afterText = std::move(after);
            d.counted = maxValue > 0;
            d.maxValue = maxValue;
            // SetDisplay picks a display by name, so this one has to be added first. Every goal
            // uses the same name, which means a second ShowGoal relies on how AddDisplay treats a
            // repeated one. The false is SetDisplay's hide argument.
            banner.AddDisplay(d);
            banner.SetDisplay(kConsoleEntry, false);
        },
        {"before", "after", "maxValue"});
}

void RegisterCharacter(OperationRegistry& ops) {
    using C = TutorialCharacter;
    ops.RegisterMethod("TutorialCharacter.ShowTutorialCharacterStage", &C::ShowTutorialCharacterStage, {"stageID"});
    ops.RegisterMethod("TutorialCharacter.HideCharacter", &C::HideCharacter, {});
    ops.RegisterMethod("TutorialCharacter.IsCharacterActive", &C::IsCharacterActive, {});
    ops.RegisterMethod("TutorialCharacter.PlayClip", &C::PlayClip, {"clipID"});
    ops.RegisterMethod("TutorialCharacter.MoveToTopOfScreen", &C::MoveToTopOfScreen, {});
    ops.RegisterMethod("TutorialCharacter.MoveToBottomOfScreen", &C::MoveToBottomOfScreen, {});
    ops.RegisterFunction(
        "TutorialCharacter.AddStage",
        [](std::string id, std::string text, bool continueButton, float additionalDelay) {
            TutorialCharacterStage line;
            line.ID = std::move(id);
            line.displayText = std::move(text);
            line.continueButton = continueButton;
            line.additionalDelay = additionalDelay;
            OperationRegistry::InstanceFor<C>("TutorialCharacter.AddStage").AddStage(line);
        },
        {"stageID", "text", "continueButton", "additionalDelay"});
    // A line of the caller's own, spoken at once.
    ops.RegisterFunction(
        "TutorialCharacter.Say",
        [](std::string text, bool continueButton) {
            C& character = OperationRegistry::InstanceFor<C>("TutorialCharacter.Say");
            // additionalDelay keeps the struct's default because Say takes no delay; AddStage is
            // the call that sets one.
            TutorialCharacterStage line;
            line.ID = kConsoleEntry;
            line.displayText = std::move(text);
            line.continueButton = continueButton;
            // The line must be stored before it can be shown by its id. As with ShowGoal, repeated
            // calls reuse one id.
            character.AddStage(line);
            character.ShowTutorialCharacterStage(kConsoleEntry);
        },
        {"text", "continueButton"});
    // These four need lambdas because the typewriter is a member of the character, not an instance
    // to look up by type. It is fetched on each call, so no pointer is held between commands. Skip
    // and Continue pass their result back as the reply.
    ops.RegisterFunction("Typewriter.PlayTypeWriter",
                         [](std::string text) { TypewriterFor("Typewriter.PlayTypeWriter").PlayTypeWriter(text); },
                         {"displayText"});
    ops.RegisterFunction("Typewriter.Stop", [] { TypewriterFor("Typewriter.Stop").Stop(); }, {});
    ops.RegisterFunction("Typewriter.Skip", [] { return TypewriterFor("Typewriter.Skip").Skip(); }, {});
    ops.RegisterFunction("Typewriter.Continue", [] { return TypewriterFor("Typewriter.Continue").Continue(); }, {});
}

void RegisterHighlight(OperationRegistry& ops) {
    using F = UIFogTest;
    ops.RegisterMethod("UIFogTest.ShowHighlight", &F::ShowHighlight, {"id"});
    ops.RegisterMethod("UIFogTest.Hide", &F::Hide, {});
    ops.RegisterFunction(
        "UIFogTest.ShowCustomHighlight",
        [](std::string path, float rad, HighlightType type) {
            const std::string call = "UIFogTest.ShowCustomHighlight";
            // The path is resolved at the time of the call, so the target has to exist already.
            OperationRegistry::InstanceFor<F>(call).ShowCustomHighlight(Target(call, path), rad, type);
        },
        {"target", "rad", "highlightType"});
    ops.RegisterFunction(
        "UIFogTest.AddHighlight",
        [](std::string id, std::string path, HighlightType type, float radius) {
            const std::string call = "UIFogTest.AddHighlight";
            // The fog is looked up before the path, so when both are missing the error is about
            // the fog.
            F& fog = OperationRegistry::InstanceFor<F>(call);
            // The path becomes an object now, when the highlight is added, and not later when
            // ShowHighlight asks for it by id.
            fog.AddHighlight(Highlight{std::move(id), Target(call, path), type, radius});
        },
        {"highlightID", "target", "highlightType", "targetRadius"});
    ops.RegisterFunction(
        "TutorialManager.DoCustomHighlight",
        [](std::string path, float radius, HighlightType type) {
            const std::string call = "TutorialManager.DoCustomHighlight";
            // Takes the same three arguments as UIFogTest.ShowCustomHighlight but goes through the
            // tutorial manager, so it needs a manager in the scene.
            OperationRegistry::InstanceFor<TutorialManager>(call).DoCustomHighlight(Target(call, path), radius, type);
        },
        {"target", "radius", "highlightType"});
    ops.RegisterMethod("HighlightScreen.ShowHighlight", &HighlightScreen::ShowHighlight, {"highlightID"});
    ops.RegisterMethod("HighlightScreen.Hide", &HighlightScreen::Hide, {});
}

}  // namespace

void TutorialViewBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    RegisterBanner(operations);
    RegisterCharacter(operations);
    RegisterHighlight(operations);
    snapshots.Add("tutorialView", [] {
        json banner = BannerSection(), character = CharacterSection(), highlight = HighlightSection();
        // The section is null only when all three parts are missing; if at least one exists, the
        // others appear as null beside it. json(nullptr) is spelled out because both returns of
        // this lambda must have the same type.
        if (banner.is_null() && character.is_null() && highlight.is_null()) return json(nullptr);
        return json{{"banner", banner}, {"character", character}, {"highlight", highlight}};
    });
}

}  // namespace drift
