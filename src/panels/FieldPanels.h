#pragma once
// The panels over the field: every asteroid gets its scan panel and every outpost its marker as the
// game manager adds them (GameManagerStatics::OnAsteroidAdded / OnOutpostAdded), named by list index
// ("ScanPanel3", "OutpostMarker1") so they can be found by path. A marker follows its outpost and
// opens the outpost menu when pressed. It listens from its creation, shown or hidden, so a field
// that grows behind the galaxy view still gets its panels.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace drift {

class Asteroid;
class Outpost;
class ScanResults;

class FieldPanels : public Component {
public:
    static FieldPanels* Instance();

    // Scene data; without a template that kind of panel is not made.
    Prefab scanPanelTemplate;       // an object with a ScanResults on it or below
    GameObject* scanPanelParent = nullptr;
    Prefab outpostButtonTemplate;   // the outpost's marker (an OutpostButton with its Button)
    GameObject* outpostButtonParent = nullptr;

    // Made so far, in the field's order.
    std::vector<ScanResults*> asteroidMenus;
    std::vector<GameObject*> outpostButtons;

    // Shows or hides every scan panel's build button.
    void SetBuildButtons(bool active);

    std::string TypeName() const override { return "FieldPanels"; }

protected:
    void Awake() override;

private:
    void AddScanPanel(Asteroid* asteroid, int index);
    void AddMarker(Outpost* outpost, int index);

    ScopedSubscription<Asteroid*, int> asteroidAdded_;
    ScopedSubscription<Outpost*, int> outpostAdded_;
};

}  // namespace drift
