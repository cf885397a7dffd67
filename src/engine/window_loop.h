#pragma once

class Display;
class Engine;

/// Runs frames in real time, with the window's input, until the game quits, the window is closed,
/// the process is told to end, or a content file turns out to be broken.
void RunInWindow(Engine& engine, Display& display);
