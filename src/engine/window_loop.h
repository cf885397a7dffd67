#pragma once

#include <iosfwd>

class Display;
class Engine;

/// Runs frames in real time, with the window's input, until the game quits, the window is closed,
/// the process is told to end, or a content file turns out to be broken. Given `frameLog`, writes
/// a line for each frame: when it began (seconds of the wall clock, as the game's log gives them),
/// then the milliseconds of its step, its drawing and its showing, and the milliseconds from the
/// start of the step of the frame whose picture it showed to that showing (0 when it showed none).
void RunInWindow(Engine& engine, Display& display, std::ostream* frameLog = nullptr);
