#pragma once

namespace gb::app {

class Application;
class ScriptSource;

/// Carries out the commands of docs/driving.md, answering each with one line of JSON on standard
/// output, until the script ends or the game quits. Tells whether all of them succeeded.
bool RunScript(Application& application, ScriptSource& script);

}  // namespace gb::app
