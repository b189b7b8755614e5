#include "ui/AudioManager.h"

#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

namespace drift {

AudioManager* AudioManager::Instance() {
    Scene* scene = Scene::Active();
    return scene ? scene->Instance<AudioManager>() : nullptr;
}

void AudioManager::Awake() { scene().SetInstance<AudioManager>(this); }

void AudioManager::Play(const std::string& key, float volume) {
    if (AudioManager* manager = Instance()) manager->PlayClip(key, volume);
}

void AudioManager::PlayClip(const std::string& key, float volume) {
    auto& audio = services().audio;
    if (!audio) return;
    audio->PlayOneShot(key, volume);
}

}  // namespace drift
