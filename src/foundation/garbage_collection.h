#pragma once

namespace GarbageCollection {
/// Hands freed memory back to the system. It takes a moment, so call it between matches.
void Collect();
}  // namespace GarbageCollection
