/*
 * Turns the tutorial's JSON into a TutorialContent and refuses content that the tutorial could not
 * play. LoadFile parses the file and Read walks it section by section, with checks next to the
 * fields they concern. Markers, banners, lines and highlights are read before the stages, because
 * each stage's references are looked up in the lists already filled. Rules about the first and
 * last stage come at the end, once the whole list is known. The code relies on Fail not returning:
 * values are used right after a failed check without another test.
 */
#include "tutorial/TutorialContent.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ContentReader.h"

namespace drift {

namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

FeatureMatrix ReadMatrix(const ContentReader& r) {
    FeatureMatrix m;
    m.topRight = r.Bool("topRight", false);
    m.topLeft = r.Bool("topLeft", false);
    m.play = r.Bool("play", false);
    m.bottomBar = r.Bool("bottomBar", false);
    m.leftSide = r.Bool("leftSide", false);
    m.mine = r.Bool("mine", false);
    r.Done();
    return m;
}

TutorialContent::Marker ReadMarker(const ContentReader& r) {
    TutorialContent::Marker m;
    m.object = r.Text("object");
    const std::string feature = r.Text("feature");
    const std::optional<Feature> type = FeatureFromName(feature);
    // The empty optional must be tested first, since the other two tests dereference it. Any and
    // All are refused even when the name is recognised, because a marker has to belong to one
    // group.
    if (!type || *type == Feature::Any || *type == Feature::All)
        r.Fail("feature", "unknown feature \"" + feature +
                              "\" (None, TopRight, TopLeft, BottomBar, Skills, LeftSide, MineButton)");
    m.type = *type;
    m.id = r.Text("id", "");
    // The manager files None markers under their id and switches them through a stage's sheenID,
    // so one without an id could not be addressed by a stage.
    if (m.type == Feature::None && m.id.empty()) r.Fail("id", "a None marker needs the id of its attention group");
    r.Done();
    return m;
}

}  // namespace

const std::vector<std::string>& TutorialContent::Triggers() {
    static const std::vector<std::string> kTriggers = {
        "earnGold", "mineAsteroid", "targetAsteroid", "scan", "scanning", "search",       "ships",
        "jay",      "buy",          "select",         "build", "openResearch", "research"};
    return kTriggers;
}

bool TutorialContent::IsKnownTrigger(const std::string& id) {
    const auto& t = Triggers();
    return std::find(t.begin(), t.end(), id) != t.end();
}

// Decides which stages need a target: a count completes when its value reaches the target, while
// other triggers complete as soon as they are raised.
bool TutorialContent::IsCount(const std::string& id) { return id == "earnGold"; }

TutorialContent TutorialContent::LoadFile(const std::string& path) {
    const nlohmann::json file = ContentReader::LoadFile(path);  // the readers point into it
    return Read(ContentReader::Root(file, path));
}

TutorialContent TutorialContent::Read(const ContentReader& root) {
    TutorialContent c;
    c.file = root.file();
    for (const ContentReader& r : root.Array("markers")) c.markers.push_back(ReadMarker(r));

    for (const ContentReader& r : root.Array("banners")) {
        BannerText b;
        b.name = r.Text("name");
        b.beforeText = r.Text("before", "");
        b.afterText = r.Text("after", "");
        b.counted = r.Bool("counted", false);
        b.maxValue = r.Number("max", 0);
        // Written as a negation so that NaN is refused too; a plain maxValue <= 0 would let it
        // through.
        if (b.counted && !(b.maxValue > 0)) r.Fail("max", "a counted banner needs a maximum above 0");
        if (b.beforeText.empty() && b.afterText.empty()) r.Fail("", "a banner needs a before or an after text");
        r.Done();
        c.banners.push_back(b);
    }
    for (const ContentReader& r : root.Array("lines")) {
        CharacterLine l;
        l.id = r.Text("id");
        l.text = r.Text("text");
        l.continueButton = r.Bool("continueButton", false);
        l.additionalDelay = r.Float("additionalDelay", 0);
        r.Done();
        c.lines.push_back(l);
    }

    // This section may be left out, unlike the others, which are read without asking. The list
    // then stays empty, and a stage that names a highlight fails below.
    if (root.Has("highlights"))
        for (const ContentReader& r : root.Array("highlights")) {
            NamedHighlight h;
            h.id = r.Text("id");
            h.object = r.Text("object");
            const std::string type = r.Text("type", "Screen");
            if (type == "World")
                h.type = HighlightType::World;
            else if (type == "Screen")
                h.type = HighlightType::Screen;
            else
                r.Fail("type", "unknown highlight type \"" + type + "\" (World, Screen)");
            h.radius = r.Float("radius", 0.08f);
            // The upper bound is exclusive because a radius of 1.5 is what ClearHighlight sends to
            // show no highlight at all.
            if (!(h.radius > 0 && h.radius < 1.5f)) r.Fail("radius", "a highlight's radius lies above 0 and below 1.5");
            r.Done();
            c.highlights.push_back(h);
        }

    const std::vector<ContentReader> stages = root.Array("stages");
    if (stages.empty()) root.Fail("stages", "the tutorial needs at least one stage");
    // Stage numbers are saved as plain indices. With 99 stages the highest is 98, which keeps
    // clear of 100.
    if (stages.size() >= 100) root.Fail("stages", "at most 99 stages (100 is the saved \"finished\")");
    for (const ContentReader& r : stages) {
        TutorialStage s;
        s.ID = r.Text("id");
        if (!IsKnownTrigger(s.ID)) r.Fail("id", "unknown trigger \"" + s.ID + "\" (" + Joined(Triggers()) + ")");
        if (IsCount(s.ID)) {
            s.targetValue = r.Number("target");
            if (!std::isfinite(s.targetValue) || s.targetValue <= 0) r.Fail("target", "a count's target must be above 0");
        } else if (r.Has("target")) {
            r.Fail("target", "\"" + s.ID + "\" is a trigger, not a count: it takes no target");
        }
        // Presence of the key decides, not its text: an empty "banner" still counts as given and
        // must match a banner's name. The "character" key works the same way.
        s.bannerActive = r.Has("banner");
        s.bannerID = r.Text("banner", "");
        if (s.bannerActive && std::none_of(c.banners.begin(), c.banners.end(),
                                           [&](const BannerText& b) { return b.name == s.bannerID; }))
            r.Fail("banner", "no banner named \"" + s.bannerID + "\"");
        s.characterActive = r.Has("character");
        s.characterID = r.Text("character", "");
        if (s.characterActive && std::none_of(c.lines.begin(), c.lines.end(),
                                              [&](const CharacterLine& l) { return l.id == s.characterID; }))
            r.Fail("character", "no line with id \"" + s.characterID + "\"");
        if (r.Has("features")) s.featureMatrix = ReadMatrix(r.Object("features"));
        s.sheenID = r.Text("sheen", "");
        s.isSafeState = r.Bool("safe", false);
        const std::string safety = r.Text("safety", "Next");
        if (safety == "Next")
            s.safety = SafeState::Next;
        else if (safety == "Previous")
            s.safety = SafeState::Previous;
        else
            r.Fail("safety", "unknown safety \"" + safety + "\" (Next, Previous)");
        s.highlightID = r.Text("highlight", "");
        // Here an empty text means no highlight, whether the key is absent or blank, so the lookup
        // below is skipped for it.
        s.highlightDisplay = !s.highlightID.empty();
        if (s.highlightDisplay && std::none_of(c.highlights.begin(), c.highlights.end(),
                                               [&](const NamedHighlight& h) { return h.id == s.highlightID; }))
            r.Fail("highlight", "no highlight with id \"" + s.highlightID + "\"");
        r.Done();
        c.stages.push_back(std::move(s));
    }
    root.Done();

    // Both front() and back() rely on the check above that there is at least one stage. A safe
    // first stage also means that GetSafeState has something to return for this list.
    if (!c.stages.front().isSafeState)
        stages.front().Fail("safe", "the first stage must be safe: a new game begins there");
    // Finishing the tutorial does not apply another matrix, so a group hidden by the last stage
    // would stay hidden afterwards.
    const FeatureMatrix& last = c.stages.back().featureMatrix;
    if (!(last == FeatureMatrix(true, true, true, true, true, true)))
        stages.back().Fail("features", "the last stage must show every group: the interface stays as it leaves it");
    return c;
}

}  // namespace drift
