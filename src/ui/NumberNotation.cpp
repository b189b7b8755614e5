/*
 * Keeps three things in step: the stored preference, the ledger's flag and the options row. Awake
 * carries the preference into the flag; SetScientific writes both, then ShowChoice reads the flag
 * back for the row.
 */
#include "ui/NumberNotation.h"

#include <exception>

#include "core/CurrencyControllerStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "ui/AudioManager.h"

namespace drift {

NumberNotation* NumberNotation::Instance() { return Scene::Active()->Instance<NumberNotation>(); }

void NumberNotation::ApplyPreference(Scene& scene) {
    // Only a stored 1 means scientific; an absent preference reads as 0, the suffix form.
    scene.Statics<CurrencyControllerStatics>().SetScientific(scene.services().prefs->GetInt(kPref, 0) == 1);
}

void NumberNotation::Awake() {
    scene().SetInstance(this);
    ApplyPreference(scene());
    ShowChoice();
}

int NumberNotation::StoredPreference() const { return scene().services().prefs->GetInt(kPref, -1); }

bool NumberNotation::Scientific() const { return scene().Statics<CurrencyControllerStatics>().useScientific; }

void NumberNotation::SetScientific(bool on) {
    IPrefs& prefs = *scene().services().prefs;
    prefs.SetInt(kPref, on ? 1 : 0);
    try {
        prefs.Save();
    } catch (const std::exception& e) {
        // A failed save is only logged, and the choice still applies to the running game.
        log().Warning(std::string("The number notation setting was not written: ") + e.what());
    }
    // Compared before the flag is set below, since Scientific() reads that same flag; choosing the
    // current form again makes no click.
    const bool changed = Scientific() != on;
    scene().Statics<CurrencyControllerStatics>().SetScientific(on);
    ShowChoice();
    if (changed) AudioManager::Play("Click", 1);
}

void NumberNotation::ShowChoice() {
    if (suffixShown) suffixShown->SetActive(!Scientific());
    if (scientificShown) scientificShown->SetActive(Scientific());
}

}  // namespace drift
