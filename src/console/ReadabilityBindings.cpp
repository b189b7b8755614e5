/*
 * Lets the console read and change the text scale, high contrast and reduced motion. Menu methods
 * are registered directly, while the three setters go through Write, which works on the preference
 * store and so needs no menu in the scene. Each setter then answers with the value read back from
 * the store.
 */
#include "console/ReadabilityBindings.h"

#include <stdexcept>

#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "core/ReadabilityPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "ui/ReadabilityMenu.h"

namespace drift {

namespace {

using nlohmann::json;
using R = ReadabilityMenu;
using P = ReadabilityPrefs;

// Fetched from the active scene on each use, so a scene must be active and the reference should
// not be kept.
IPrefs& Prefs() { return *Scene::Active()->services().prefs; }

// An unset object counts as not shown.
bool Shown(const GameObject* g) { return g && g->activeSelf(); }

// Writes through the screen when there is one (its rows follow), else straight to the store.
template <typename F>
void Write(const char* call, F&& write) {
    // The order of the handlers matters: std::invalid_argument is itself a std::exception, so the
    // general handler placed first would report a refused value as a failed write. Either error
    // leaves before the menu is refreshed. The text can say "argument 1" because each operation
    // using this takes one argument.
    try {
        write(Prefs());
    } catch (const std::invalid_argument& e) {
        throw ConsoleError(std::string("call ") + call + ": argument 1: " + e.what());
    } catch (const std::exception& e) {
        throw ConsoleError(std::string("call ") + call + ": the preference was set but not written: " + e.what());
    }
    // Open is called again only on a menu that is already open, so a setter never brings up a
    // closed one.
    if (R* menu = Scene::Active()->Instance<R>(); menu && menu->IsOpen()) menu->Open();  // shows the new state
}

}  // namespace

void ReadabilityBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterMethod("ReadabilityMenu.Open", &R::Open, {});
    operations.RegisterMethod("ReadabilityMenu.Close", &R::Close, {});
    operations.RegisterMethod("ReadabilityMenu.StepScale", &R::StepScale, {"direction"});
    operations.RegisterMethod("ReadabilityMenu.ScaleUp", &R::ScaleUp, {});
    operations.RegisterMethod("ReadabilityMenu.ScaleDown", &R::ScaleDown, {});
    operations.RegisterMethod("ReadabilityMenu.ToggleHighContrast", &R::ToggleHighContrast, {});
    operations.RegisterMethod("ReadabilityMenu.ToggleReducedMotion", &R::ToggleReducedMotion, {});
    operations.RegisterMethod("ReadabilityMenu.ScaleText", &R::ScaleText, {});
    // The lambda hands Write the change to make, so an unacceptable percentage comes back as an
    // error naming this call.
    operations.RegisterFunction(
        "ReadabilityMenu.SetScale",
        [](int32_t percent) {
            Write("ReadabilityMenu.SetScale", [percent](IPrefs& p) { P::SetScalePercent(p, percent); });
            return int32_t(P::ScalePercent(Prefs()));
        },
        {"percent"});
    operations.RegisterFunction(
        "ReadabilityMenu.SetHighContrast",
        [](bool on) {
            Write("ReadabilityMenu.SetHighContrast", [on](IPrefs& p) { P::SetHighContrast(p, on); });
            return P::HighContrast(Prefs());
        },
        {"on"});
    operations.RegisterFunction(
        "ReadabilityMenu.SetReducedMotion",
        [](bool on) {
            Write("ReadabilityMenu.SetReducedMotion", [on](IPrefs& p) { P::SetReducedMotion(p, on); });
            return P::ReducedMotion(Prefs());
        },
        {"on"});

    // The preference values are reported with or without a menu; the keys from "open" on appear
    // only when one exists. Under "prefs" are the raw stored integers, with -1 where nothing is
    // stored, beside the values ReadabilityPrefs derives.
    snapshots.Add("readability", []() -> json {
        Scene& scene = *Scene::Active();
        const IPrefs& prefs = *scene.services().prefs;
        json result = {{"scale", P::ScalePercent(prefs)},
                       {"highContrast", P::HighContrast(prefs)},
                       {"reducedMotion", P::ReducedMotion(prefs)},
                       {"prefs",
                        {{P::kScalePref, prefs.GetInt(P::kScalePref, -1)},
                         {P::kContrastPref, prefs.GetInt(P::kContrastPref, -1)},
                         {P::kMotionPref, prefs.GetInt(P::kMotionPref, -1)}}}};
        if (const R* menu = scene.Instance<R>()) {
            result["open"] = menu->IsOpen();
            result["shownScale"] = menu->ShownScalePercent();
            // Null means there is no label, which keeps it apart from a label with empty text.
            result["scaleText"] = menu->scaleLabel ? json(menu->scaleLabel->text) : json(nullptr);
            result["contrastOn"] = Shown(menu->contrastOn);
            result["motionOn"] = Shown(menu->motionOn);
            result["scaleDown"] = Shown(menu->scaleDown);
            result["scaleUp"] = Shown(menu->scaleUp);
        }
        return result;
    });
}

}  // namespace drift
