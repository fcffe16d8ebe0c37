#pragma once

/// The game's side of a host that limits play time. Call these on the frame loop's thread.

#include <string_view>

namespace vq {

/// Tells the player how many minutes are left; when there are none, leaves whatever is on show for the title.
void antiAddictionTimeLimit(int minutes);

/// Puts a notice on the running scene; without one it is dropped.
void showMessageBox(std::string_view text);

/// False while the screen on show takes no input and leaves by itself (the intro), taking any notice with it unread.
[[nodiscard]] bool canShowNotice();

} // namespace vq
