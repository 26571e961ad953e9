#pragma once

#include "driver.h"
#include "script_line.h"

#include <iosfwd>

namespace corvane::playtest {

/// Carries out a playtest script line by line.
class ScriptRunner {
public:
    ScriptRunner(Driver& driver, std::ostream& output, std::uint64_t seed);

    /// Throws std::runtime_error with the failing line and why it failed.
    void Run(std::istream& script, const std::string& scriptName);

private:
    void Execute(ScriptLine line);
    Vec2 ReadPoint(ScriptLine& line) const;
    Vec2 ReadTarget(ScriptLine& line) const;

    void Start(ScriptLine& line);
    void Wait(ScriptLine& line);
    void Tap(ScriptLine& line);
    void Hold(ScriptLine& line);
    void Drag(ScriptLine& line);
    void Pinch(ScriptLine& line);
    void Type(ScriptLine& line);
    void Focus(ScriptLine& line);
    void PrintState(ScriptLine& line);
    void PrintUi(ScriptLine& line);
    void Expect(ScriptLine& line);
    void Until(ScriptLine& line);
    void Shot(ScriptLine& line);
    void Afresh(ScriptLine& line);
    void Autoplay(ScriptLine& line);
    void Monkey(ScriptLine& line);

    Driver& driver;
    std::ostream& output;
    /// The monkey's own, so that its whims leave the game's generators alone.
    engine::Random whim;
};

} // namespace corvane::playtest
