#pragma once
// A stack of states; the top is the current state, the only one that is entered and gets
// Update. Every OnEnter is matched by one OnExit before the state is entered again.
// States are looked up by their full type name ("BlockPuzzle.PlayState"). The machine
// does not own its states: their owner keeps them alive while they are registered.
// Transitions are logged ("Entering State: <name>", "Exiting State: <name>"). Misuse
// (duplicate or unknown state, pop of an empty stack) is logged, never thrown.
// Main thread only.
#include <map>
#include <string>
#include <vector>

#include "Plinth/State.h"
#include "Plinth/TypeName.h"

namespace Plinth {

class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Adds `state` under its full type name; a second state of the same class is refused
    /// (logged) and the first stays.
    void RegisterState(State& state);

    /// Exits the current state (it stays on the stack below), then pushes and enters `state`.
    void PushState(State& state);
    template <class T>
    void PushState() {
        if (State* state = Find(FullTypeName<T>())) {
            PushState(*state);
        }
    }

    /// Pops and exits the current state, then enters the one below it, if any.
    void PopState();

    /// Replaces the current state: pops and exits it, then pushes and enters `state`. The
    /// state below is not entered on the way, so it stays exited under the new one.
    void SwitchTo(State& state);
    template <class T>
    void SwitchTo() {
        if (State* state = Find(FullTypeName<T>())) {
            SwitchTo(*state);
        }
    }

    /// Update of the current state; nothing on an empty stack.
    void Update();

    /// Logs "State Stack :" and the states' names from the top down.
    void DebugPrintStack() const;

    /// The current state, or null.
    State* GetCurrentState() const { return _statesStack.empty() ? nullptr : _statesStack.back(); }
    /// The stack from the bottom up, for tests and debug pages.
    const std::vector<State*>& GetStack() const { return _statesStack; }

private:
    State* Find(const std::string& fullTypeName) const;
    void Enter(State& state);
    void Exit(State& state);

    std::map<std::string, State*> _statesById;
    std::vector<State*> _statesStack; ///< back() is the top; a state may appear more than once
};

} // namespace Plinth
