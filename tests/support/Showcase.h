#pragma once
// A small hand-built scene with one of every kind the renderer draws, for the front-end's tests and
// for looking at: a camera, rocks of each template, debris, particles, a route, and a screen canvas
// with a top bar, buttons in their three states, a slider, a toggle and a panel.
#include "platform/engine/Math.h"

namespace drift {

class Scene;
class GameObject;
class Image;
class Button;

struct Showcase {
    GameObject* camera = nullptr;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Image* marker = nullptr;  // a plain red square at canvas (100..200, 1500..1600)
    Button* normal = nullptr;
    Button* pressed = nullptr;
    Button* disabled = nullptr;

    static Showcase Build(Scene& scene);
};

// A canvas root (1080x1920) with a child rect at a canvas position; returns the child.
GameObject* CanvasRoot(Scene& scene);
GameObject* CanvasNode(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size);

}  // namespace drift
