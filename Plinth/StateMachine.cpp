/*
 * Runs states from a stack whose last element is the current one and alone receives Update.
 * Pushing, popping and switching call OnExit on the state that stops being current before OnEnter
 * on its successor. The name registry is separate: it serves Find, and the stack operations don't
 * consult it. Both hold plain addresses, so a state must outlive its use here.
 */
#include "Plinth/StateMachine.h"

#include "Plinth/Debug.h"

namespace Plinth {

void StateMachine::RegisterState(State& state) {
    const std::string& name = FullTypeNameOf(state);
    // try_emplace keeps the first state of a type; a second one is logged and dropped.
    if (!_statesById.try_emplace(name, &state).second) {
        Debug::Log("An item with the same key has already been added. Key: " + name);
    }
}

State* StateMachine::Find(const std::string& fullTypeName) const {
    auto it = _statesById.find(fullTypeName);
    if (it == _statesById.end()) {
        Debug::Log("The given key '" + fullTypeName + "' was not present in the dictionary.");
        return nullptr;
    }
    return it->second;
}

void StateMachine::Enter(State& state) {
    Debug::Log("Entering State: " + FullTypeNameOf(state));
    state.OnEnter();
}

void StateMachine::Exit(State& state) {
    Debug::Log("Exiting State: " + FullTypeNameOf(state));
    state.OnExit();
}

void StateMachine::PushState(State& state) {
    if (!_statesStack.empty()) {
        Exit(*_statesStack.back());
    }
    _statesStack.push_back(&state);
    Enter(state);
}

void StateMachine::PopState() {
    if (_statesStack.empty()) {
        Debug::Log("State Stack is empty!");
        return;
    }
    // Taken off before its OnExit runs, so that callback already sees the shorter stack. From [A,
    // B], B exits and A is entered again.
    State* top = _statesStack.back();
    _statesStack.pop_back();
    Exit(*top);
    if (!_statesStack.empty()) {
        Enter(*_statesStack.back());
    }
}

void StateMachine::SwitchTo(State& state) {
    // Popping through PopState would enter the state below only to cover it again with
    // no exit; replace the top directly so enters and exits stay paired.
    if (_statesStack.empty()) {
        Debug::Log("State Stack is empty!");
    } else {
        State* top = _statesStack.back();
        _statesStack.pop_back();
        Exit(*top);
    }
    // Also reached from an empty stack. From [A, B], switching to C gives [A, C] with no call to
    // A.
    _statesStack.push_back(&state);
    Enter(state);
}

void StateMachine::Update() {
    if (!_statesStack.empty()) {
        _statesStack.back()->Update();
    }
}

void StateMachine::DebugPrintStack() const {
    Debug::Log("State Stack :");
    for (auto it = _statesStack.rbegin(); it != _statesStack.rend(); ++it) {
        Debug::Log(FullTypeNameOf(**it));
    }
}

} // namespace Plinth
