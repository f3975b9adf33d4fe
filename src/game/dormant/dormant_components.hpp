#pragma once

namespace Client {

/// Lets content name the scene components of the features that are carried but not played. This is all that the running
/// game knows of them: none of their systems is in its lists.
void RegisterDormantComponents();

} // namespace Client
