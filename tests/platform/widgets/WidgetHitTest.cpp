/*
 * Checks which object a point on the canvas hits, which widget would take the click, and which
 * objects a ScrollView hides. The fixtures place buttons at known coordinates, and the tests then
 * vary draw order, activity, raycast flags and scroll position. A hit reports the topmost object
 * that can take it, and the widget may belong to one of that object's parents. Blocking and
 * clicking are separate: a hit object can stop what lies below without accepting the click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetHit.h"

namespace drift {
namespace {

// A canvas with two overlapping buttons: Back (0..200) and Front (100..300), Front drawn later.
struct TwoButtons {
    Scene scene;
    GameObject* canvas = scene.CreateObject("Canvas");
    // These initialisers call MakeButton, which uses canvas, so canvas must be declared above
    // them. Their order also sets the draw order, with Front as the later sibling.
    GameObject* back = MakeButton("Back", 100);
    GameObject* front = MakeButton("Front", 200);

    TwoButtons() {
        auto* rt = canvas->AddComponent<RectTransform>();
        rt->size = {1080, 1920};
        // With its pivot at the corner and its position at the origin, the canvas covers 0..1080 x
        // 0..1920.
        rt->pivot = {0, 0};
    }
    GameObject* MakeButton(const char* name, float centreX) {
        GameObject* b = canvas->CreateChild(name);
        auto* rt = b->AddComponent<RectTransform>();
        rt->size = {200, 100};
        b->localPosition = {centreX, 50, 0};
        b->AddComponent<Image>();
        b->AddComponent<Button>();
        return b;
    }
    GameObject* HitAt(float x, float y) { return WidgetHit::At(scene, {x, y}).object; }
};

TEST(WidgetHit, LaterSiblingIsOnTopUnlessItCannotTakeTheHit) {
    TwoButtons f;
    // The buttons overlap for x in 100..200, so 150 lies on both, while 50 lies on Back alone.
    EXPECT_EQ(f.HitAt(150, 50), f.front);
    EXPECT_EQ(f.HitAt(50, 50), f.back);
    EXPECT_EQ(f.HitAt(500, 50), nullptr);

    f.front->SetActive(false);
    EXPECT_EQ(f.HitAt(150, 50), f.back);
    f.front->SetActive(true);
    f.front->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(f.HitAt(150, 50), f.back);
    f.front->GetComponent<Image>()->raycastTarget = true;
    // The raycast flag is restored first, so the group by itself must let the hit through to Back.
    f.front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(f.HitAt(150, 50), f.back);

    // Front can take hits again but is now drawn first, so Back wins by order alone.
    f.front->SetAsFirstSibling();
    f.front->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(f.HitAt(150, 50), f.back);
}

TEST(WidgetHit, ChildLabelReachesItsButtonAndABackdropBlocksWhatIsBelow) {
    TwoButtons f;
    GameObject* label = f.front->CreateChild("Label");
    label->AddComponent<RectTransform>()->size = {200, 100};
    label->AddComponent<Text>();
    WidgetHit hit = WidgetHit::At(f.scene, {250, 50});
    // The label covers the button and is the object hit, yet the click goes to the Button on its
    // parent.
    EXPECT_EQ(hit.object, label);
    EXPECT_EQ(hit.widget, f.front->GetComponent<Button>());
    EXPECT_TRUE(hit.interactable);
    int clicks = 0;
    f.front->GetComponent<Button>()->AddListener([&] { ++clicks; });
    EXPECT_TRUE(hit.Click());
    EXPECT_EQ(clicks, 1);

    // A full-screen backdrop in a later root takes the hit: nothing below is pressed.
    GameObject* popup = f.scene.CreateObject("Popup");
    auto* rt = popup->AddComponent<RectTransform>();
    rt->size = {1080, 1920};
    rt->pivot = {0, 0};
    // The half-transparent image still blocks. With no widget on the popup or above it, the click
    // is refused rather than passed on to Front.
    popup->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    hit = WidgetHit::At(f.scene, {250, 50});
    EXPECT_EQ(hit.object, popup);
    EXPECT_EQ(hit.widget, nullptr);
    EXPECT_FALSE(hit.Click());
    EXPECT_EQ(clicks, 1);
}

TEST(WidgetHit, DisabledButtonStillBlocksButRefusesTheClick) {
    TwoButtons f;
    f.front->GetComponent<Button>()->interactable = false;
    int backClicks = 0;
    f.back->GetComponent<Button>()->AddListener([&] { ++backClicks; });
    WidgetHit hit = WidgetHit::At(f.scene, {150, 50});
    EXPECT_EQ(hit.object, f.front);
    EXPECT_FALSE(hit.interactable);
    EXPECT_FALSE(hit.Click());
    // The refused click must not fall through to Back, although Back also lies under the point.
    EXPECT_EQ(backClicks, 0);
}

// A header button (y 400..500) over a 300 px viewport (y 0..300) onto ten 100 px row buttons: scrolled
// to the bottom, the first rows lie above the viewport, over the header, drawn after it.
struct ScrolledList : TwoButtons {
    // The TwoButtons part is built first, so the header and then the view follow Back and Front on
    // the canvas. The rows inside the view are therefore drawn after the header.
    GameObject* header = MakeButton("Header", 100);
    GameObject* view = canvas->CreateChild("View");
    ScrollView* scroll = view->AddComponent<ScrollView>();
    std::vector<GameObject*> rows;

    ScrolledList() {
        header->localPosition = {100, 450, 0};
        auto* vrt = view->AddComponent<RectTransform>();
        vrt->size = {200, 300};
        view->localPosition = {100, 150, 0};
        GameObject* content = view->CreateChild("Content");
        auto* crt = content->AddComponent<RectTransform>();
        crt->size = {200, 1000};
        crt->pivot = {0.5f, 1};
        for (int i = 0; i < 10; ++i) {
            GameObject* row = content->CreateChild("Row" + std::to_string(i));
            row->AddComponent<RectTransform>()->size = {200, 100};
            // The content's pivot is on its top edge, so positions run downwards: row 0 is centred
            // at -50 and row 9 at -950.
            row->localPosition = {0, -50 - 100.0f * float(i), 0};
            row->AddComponent<Image>();
            row->AddComponent<Button>();
            rows.push_back(row);
        }
        scroll->content = content;
        // The content must be assigned before this call. At position 0 its top is at y 1000, so
        // row i spans 900 - 100i to 1000 - 100i: row 7 covers 200..300 and row 9 covers 0..100.
        scroll->SetVerticalNormalizedPosition(0);  // rows 7..9 in view, row 2 over the header
    }
};

TEST(WidgetHit, RowsScrolledOutOfTheViewportAreNeitherHitNorReachable) {
    ScrolledList f;
    // Row 5 spans 400..500 here, exactly over the header and drawn later. The header still gets
    // the hit, because the viewport ends at y 300.
    EXPECT_EQ(f.HitAt(100, 450), f.header);
    EXPECT_EQ(f.HitAt(100, 250), f.rows[7]);
    EXPECT_EQ(f.HitAt(100, 50), f.rows[9]);
    EXPECT_EQ(WidgetHit::HiddenBy(*f.rows[2]), f.scroll);
    EXPECT_EQ(WidgetHit::HiddenBy(*f.rows[6]), f.scroll);  // its lower edge only touches the view
    EXPECT_EQ(WidgetHit::HiddenBy(*f.rows[7]), nullptr);
    EXPECT_EQ(WidgetHit::HiddenBy(*f.header), nullptr);
    // The content's top is now at 300 + 0.05 * 700 = 335, so row 0 spans 235..335 and still
    // overlaps the view, while row 9 lies far below it.
    f.scroll->SetVerticalNormalizedPosition(0.95f);  // row 0 partly out, still partly shown
    EXPECT_EQ(WidgetHit::HiddenBy(*f.rows[0]), nullptr);
    EXPECT_EQ(WidgetHit::HiddenBy(*f.rows[9]), f.scroll);
}

}  // namespace
}  // namespace drift
