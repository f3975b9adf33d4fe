#pragma once

#include "engine/async/wait.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/base_screen.hpp"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Client {

/// Types out the lines of a dialog, on unscaled time. OK finishes the line that is being typed, or else goes on.
class DialogScreen final : public BaseScreen {
public:
    void Init() override;

    /// Begins at once; the caller has shown the screen. The wait is over when the last line has been dismissed, which
    /// also hides the screen. Without keys it is over already, and the screen is left as it is.
    Wait ShowDialog(const std::vector<std::string>& keys);

private:
    void OkClicked();
    void ShowNextLine();
    Task<> ShowPharse(std::string key);

    float _oneSymbolShowTime = 0.1f; ///< Seconds.
    Ref<Label> _dialogText;
    Ref<Button> _okButton;

    std::deque<std::string> _dialogsToShow;
    CompletionSource _completionSource;
    std::optional<CancellationSource> _showDialogToken; ///< There while a line is being typed.

    FIELDS(_oneSymbolShowTime, _dialogText, _okButton)
};

} // namespace Client
