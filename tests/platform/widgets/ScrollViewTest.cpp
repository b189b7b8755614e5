/*
 * Checks how a ScrollView moves its content under normalized positions, drags and scene steps.
 * Each test builds its own List, moves the content and reads the outcome from the content's top
 * edge, a row's world rect or the normalized position. With y pointing up, vertical position n
 * puts the top edge at 300 + (1 - n) * 700.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"

namespace drift {
namespace {

// A 300 px high viewport onto a fitted column of ten 100 px rows (1000 px: 700 px of overflow).
struct List {
    Scene scene;
    GameObject* view = scene.CreateObject("View");
    GameObject* content = view->CreateChild("Content");
    ScrollView* scroll = nullptr;
    RectTransform* rows[10] = {};
    List() {
        auto* vrt = view->AddComponent<RectTransform>();
        vrt->size = {200, 300};
        vrt->pivot = {0, 0};  // world rect 0..200 x 0..300
        auto* crt = content->AddComponent<RectTransform>();
        crt->size = {200, 0};
        crt->pivot = {0, 1};
        auto* layout = content->AddComponent<LayoutGroup>();
        layout->fitHeight = true;
        for (auto*& r : rows) {
            r = content->CreateChild("Row")->AddComponent<RectTransform>();
            r->size = {200, 100};
        }
        // The content starts with height 0, so the rebuild has to come after the rows exist.
        // fitHeight then gives it 10 * 100 = 1000 px, and the expected overflow of 700 rests on
        // that.
        layout->Rebuild();
        scroll = view->AddComponent<ScrollView>();
        scroll->content = content;
    }
    float ContentTop() const { return content->GetComponent<RectTransform>()->WorldRect().max().y; }
};

TEST(ScrollView, NormalizedPositionMapsTopToBottom) {
    List l;
    l.scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(l.ContentTop(), 300);
    EXPECT_FLOAT_EQ(l.scroll->Overflow().y, 700);
    l.scroll->ScrollTo(Vec2{0, 0});
    EXPECT_FLOAT_EQ(l.ContentTop(), 1000);
    // Half way is 300 + 0.5 * 700 = 650; the out-of-range 7 that follows ends up as 1.
    l.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(l.ContentTop(), 650);
    l.scroll->SetVerticalNormalizedPosition(7);
    EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), 1);
}

TEST(ScrollView, DragClampsAtTheEdgesAndScrollToBringsARowIntoView) {
    List l;
    l.scroll->inertia = false;
    l.scroll->Drag({0, 350});  // content pushed up half its overflow
    l.scroll->EndDrag();
    EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), 0.5f);
    l.scroll->Drag({0, 5000});
    EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), 0);
    l.scroll->EndDrag();

    l.scroll->SetNormalizedPosition({0, 1});
    // The content rises just far enough to show the row's lower edge, so its top goes from 300 to
    // 600.
    l.scroll->ScrollTo(l.rows[5]->gameObject());  // row 5 spans 500..600 px below the top
    Rect r = l.rows[5]->WorldRect();
    EXPECT_FLOAT_EQ(r.y, 0);  // its bottom on the viewport's bottom edge
}

TEST(ScrollView, ReleasedDragGlidesAndSlowsDown) {
    List l;
    l.scene.Step(1 / 60.f);
    l.scroll->Drag({0, 10});
    l.scroll->EndDrag();
    float afterDrag = l.ContentTop();
    l.scene.Step(1 / 60.f);
    float first = l.ContentTop() - afterDrag;
    l.scene.Step(1 / 60.f);
    // Taking off the first frame's movement as well leaves the second frame's alone, so the two
    // can be compared.
    float second = l.ContentTop() - afterDrag - first;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first);
}

}  // namespace
}  // namespace drift
