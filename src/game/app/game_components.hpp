#pragma once

namespace Client {

/// Makes every component type of the game known to the content.
void RegisterGameComponents();

} // namespace Client
