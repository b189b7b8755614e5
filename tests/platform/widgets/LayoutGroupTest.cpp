#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"

namespace drift {
namespace {

RectTransform* AddRect(GameObject* obj, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    auto* rt = obj->AddComponent<RectTransform>();
    rt->size = size;
    rt->pivot = pivot;
    return rt;
}

void ExpectAt(const GameObject* obj, float x, float y) {
    SCOPED_TRACE(obj->name());
    EXPECT_FLOAT_EQ(obj->localPosition.x, x);
    EXPECT_FLOAT_EQ(obj->localPosition.y, y);
}

// A 200x400 column centred on its pivot: inner rect from x -90 (padding 10) down from y 180 (padding 20).
struct Column {
    Scene scene;
    GameObject* list = scene.CreateObject("List");
    RectTransform* rect = AddRect(list, {200, 400});
    LayoutGroup* group = list->AddComponent<LayoutGroup>();
    GameObject* a = list->CreateChild("A");
    GameObject* hidden = list->CreateChild("Hidden");
    GameObject* c = list->CreateChild("C");
    Column() {
        group->padding = {10, 0, 20, 0};
        group->spacing = 5;
        AddRect(a, {50, 30});
        AddRect(hidden, {50, 40});
        AddRect(c, {80, 60}, {0, 1});
        hidden->SetActive(false);
        hidden->localPosition = {999, 999};
    }
};

TEST(LayoutGroup, VerticalStacksActiveChildrenFromTheTop) {
    Column col;
    col.group->Rebuild();
    ExpectAt(col.a, -90 + 25, 180 - 15);
    ExpectAt(col.c, -90, 180 - 30 - 5);  // pivot at its top-left corner
    ExpectAt(col.hidden, 999, 999);      // inactive children are left alone
    EXPECT_FALSE(col.group->dirty());
}

TEST(LayoutGroup, VerticalAlignsTheBlockAndFitsItsHeight) {
    Column col;
    col.group->childAlignment = ChildAlignment::LowerRight;
    col.group->Rebuild();
    // Block of 95 px sits on the bottom edge (-200); children flush right (+100).
    ExpectAt(col.c, 100 - 80, -200 + 60);
    ExpectAt(col.a, 100 - 25, -200 + 60 + 5 + 15);

    col.group->fitHeight = true;
    col.group->Rebuild();
    EXPECT_FLOAT_EQ(col.rect->size.y, 30 + 5 + 60 + 20);
}

TEST(LayoutGroup, UpdateRelaysOutWhenAChildIsShown) {
    Column col;
    col.scene.Step(1 / 60.f);
    ExpectAt(col.c, -90, 145);
    col.hidden->SetActive(true);
    col.scene.Step(1 / 60.f);
    ExpectAt(col.hidden, -90 + 25, 145 - 20);
    ExpectAt(col.c, -90, 145 - 40 - 5);
}

// The column stretched on a panel: resizing the panel resizes the column, and its next Update lays
// the children out again from the new top, with no request.
TEST(LayoutGroup, UpdateRelaysOutWhenTheStretchedParentIsResized) {
    Column col;
    GameObject* panel = col.scene.CreateObject("Panel");
    RectTransform* panelRect = AddRect(panel, {300, 400});
    col.list->SetParent(panel);
    col.rect->anchorMin = {0, 0};
    col.rect->anchorMax = {1, 1};
    col.rect->size = {-100, 0};  // 200x400 in the 300x400 panel
    col.scene.Step(1 / 60.f);
    ExpectAt(col.c, -90, 145);
    panelRect->size = {300, 600};
    col.scene.Step(1 / 60.f);
    ExpectAt(col.a, -90 + 25, 280 - 15);
    ExpectAt(col.c, -90, 280 - 30 - 5);
}

TEST(LayoutGroup, GridFillsRowsSkippingInactiveChildren) {
    for (GridConstraint constraint : {GridConstraint::FixedColumnCount, GridConstraint::Flexible}) {
        SCOPED_TRACE(int(constraint));
        Scene scene;
        GameObject* grid = scene.CreateObject("Grid");
        RectTransform* rect = AddRect(grid, {330, 300}, {0, 1});  // local rect x 0..330, y -300..0
        auto* g = grid->AddComponent<LayoutGroup>();
        g->type = LayoutType::Grid;
        g->cellSize = {100, 50};
        g->gridSpacing = {10, 5};
        g->constraint = constraint;
        g->constraintCount = 3;  // Flexible finds 3 columns in 330 px too
        g->fitHeight = true;
        std::vector<GameObject*> cells;
        for (int i = 0; i < 5; ++i) {
            cells.push_back(grid->CreateChild("Cell" + std::to_string(i)));
            AddRect(cells.back(), {10, 10});
        }
        cells[1]->SetActive(false);
        LayoutRebuilder::ForceRebuild(grid);
        ExpectAt(cells[0], 50, -25);
        ExpectAt(cells[2], 110 + 50, -25);
        ExpectAt(cells[3], 220 + 50, -25);
        ExpectAt(cells[4], 50, -55 - 25);
        EXPECT_EQ(cells[4]->GetComponent<RectTransform>()->size, (Vec2{100, 50}));
        EXPECT_EQ(cells[1]->GetComponent<RectTransform>()->size, (Vec2{10, 10}));
        EXPECT_FLOAT_EQ(rect->size.y, 105);
    }
}

TEST(LayoutRebuilder, RebuildsInnerGroupsFirst) {
    // A fitted column inside a fitted column: the outer one must see the inner one's final height.
    Scene scene;
    GameObject* outer = scene.CreateObject("Outer");
    RectTransform* outerRect = AddRect(outer, {100, 0});
    auto* og = outer->AddComponent<LayoutGroup>();
    og->fitHeight = true;
    GameObject* inner = outer->CreateChild("Inner");
    AddRect(inner, {100, 0});
    inner->AddComponent<LayoutGroup>()->fitHeight = true;
    for (int i = 0; i < 3; ++i) AddRect(inner->CreateChild("Row"), {100, 20});
    LayoutRebuilder::ForceRebuild(outer);
    EXPECT_FLOAT_EQ(outerRect->size.y, 60);
}

}  // namespace
}  // namespace drift
