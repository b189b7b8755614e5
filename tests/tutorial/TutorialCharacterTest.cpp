/*
 * Follows a tutorial character as it is given a line, types it and leaves, with scene time
 * advanced by hand. Showing a stage activates the object, sets the animator's move-in flag and
 * starts the typewriter. Hiding clears the flag at once but keeps the object active for about a
 * second, so the tests check the flag and the active state separately.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialCharacter.h"
#include "tutorial/Typewriter.h"

namespace drift {
namespace {

struct CharacterFixture {
    Scene scene;
    TutorialCharacter* character = nullptr;
    Animator* anim = nullptr;

    CharacterFixture() {
        scene.Build([&] {
            GameObject* root = scene.CreateObject("Character");
            character = root->AddComponent<TutorialCharacter>();
            anim = root->AddComponent<Animator>();
            character->characterAnim = anim;
            GameObject* line = scene.CreateObject("Text", root);
            character->displayText = line->AddComponent<Text>();
            character->typewriter = line->AddComponent<Typewriter>();
            character->characterStages = {{"hello", "Welcome aboard!", false, 0, nullptr, nullptr},
                                          {"scan", "Tap SCAN.", true, 0, nullptr, nullptr}};
        });
        // Done once the scene is built, so every test starts with a hidden character and showing a
        // line has to activate it.
        character->gameObject().SetActive(false);
    }
};

TEST(TutorialCharacter, ALineSlidesTheCharacterInAndTypesIt) {
    CharacterFixture f;
    // An id without a matching stage must not bring the character up.
    f.character->ShowTutorialCharacterStage("nobody says this");
    EXPECT_FALSE(f.character->IsCharacterActive());

    f.character->ShowTutorialCharacterStage("hello");
    EXPECT_TRUE(f.character->IsCharacterActive());
    EXPECT_TRUE(f.anim->GetBool(TutorialCharacter::kMoveIn));
    EXPECT_FALSE(f.character->characterHidden);
    EXPECT_TRUE(f.character->typewriter->typing());
    f.scene.Advance(0.1);
    EXPECT_LT(f.character->gameObject().localPosition.x, 0.0f) << "still sliding in";
    f.scene.Advance(3);
    EXPECT_FLOAT_EQ(f.character->gameObject().localPosition.x, 0.0f);
    EXPECT_EQ(f.character->displayText->text, "Welcome aboard!");
}

TEST(TutorialCharacter, HidingLeavesAfterASecondUnlessANewLineComes) {
    CharacterFixture f;
    f.character->ShowTutorialCharacterStage("hello");
    f.scene.Advance(3);
    f.character->HideCharacter();
    EXPECT_FALSE(f.anim->GetBool(TutorialCharacter::kMoveIn));
    f.scene.Advance(0.5);
    EXPECT_TRUE(f.character->IsCharacterActive());
    // Comes 0.5 s into the one-second leave. The 2 s that follow run past the moment the leave was
    // due, so the character is still there only if the new line cancelled it.
    f.character->ShowTutorialCharacterStage("scan");
    f.scene.Advance(2);
    EXPECT_TRUE(f.character->IsCharacterActive()) << "the new line keeps the character";
    EXPECT_TRUE(f.anim->GetBool(TutorialCharacter::kMoveIn));

    f.character->HideCharacter();
    f.character->HideCharacter();  // asked twice: still one leave
    // Just past the one-second delay. Leaving must also stop the typewriter.
    f.scene.Advance(1.1);
    EXPECT_FALSE(f.character->IsCharacterActive());
    EXPECT_FALSE(f.character->typewriter->typing());
}

}  // namespace
}  // namespace drift
