/*
 * Puts up the overlay and runs the call, then closes the overlay before either reporting success
 * or asking the player. Retry starts the whole cycle again with the same arguments, and Exit loads
 * the splash scene.
 */
#include "backend/loading/retry_or_restart.h"

#include "backend/loading/loading_overlay.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/message_boxes.h"

void RetryOrRestart(const BackendCall& call, const std::string& failureMessage,
                    const Callback<>& onStored) {
    // Captures by copy, here and below, because these run after the function has returned and its
    // reference parameters may be gone.
    const auto succeed = [=] {
        LoadingOverlay::Close();
        onStored();
    };
    const auto fail = [=] {
        LoadingOverlay::Close();
        ConfirmationMessageBox::Show({
            .onYes = {Owner::App(), [=] { RetryOrRestart(call, failureMessage, onStored); }},
            .onNo = {Owner::App(),
                     [] { SceneManagerHelper::TryLoadScene(SceneNames::SPLASH_SCENE); }},
            .yes = "Retry",
            .no = "Exit",
            .message = failureMessage,
        });
    };
    LoadingOverlay::ShowScene({Owner::App(), [=] {
                                   call({Owner::App(), succeed}, {Owner::App(), fail});
                               }});
}
