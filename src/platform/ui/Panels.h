// The standard panels. Main thread. Under a modal one the main thread's queue is still served.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qoz::platform {

/// Brings the application's one About panel to the front, and returns.
void showAboutPanel(const std::string &creditsHtml);

struct SavePanel {
    std::string title;
    std::string nameLabel;
    std::string prompt;    ///< On the button.
    std::string extension; ///< Without its dot.
};

/// Modal. The chosen name ends in the extension, and where the file exists the user has agreed to replace it.
std::optional<std::filesystem::path> askWhereToSave(const SavePanel &panel);

/// Modal.
void showAlert(const std::string &message, const std::string &details);

} // namespace qoz::platform
