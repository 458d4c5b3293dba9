/*
 * Tests a stack of states in which only the top one is active. Pushing exits the old top and
 * enters the new one, popping does the reverse, and switching replaces the top without waking the
 * state below. The sample states write every call to one shared journal, while a log capture
 * collects the machine's messages, so the tests can compare the exact order of both. States are
 * registered by type and can then be pushed by type or by reference.
 */
#include "Plinth/StateMachine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PlinthTestSupport.h"

namespace PlinthTest::States {

// Each state appends its calls to one shared journal.
class JournalState : public Plinth::State {
public:
    // Keeps a reference to the journal, so the vector must outlive the state.
    JournalState(Plinth::StateMachine& machine, std::vector<std::string>& journal, std::string name)
        : State(machine), _journal(journal), _name(std::move(name)) {}
    void OnEnter() override { _journal.push_back("enter " + _name); }
    void OnExit() override { _journal.push_back("exit " + _name); }
    void Update() override { _journal.push_back("update " + _name); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

class A : public JournalState {
public:
    A(Plinth::StateMachine& m, std::vector<std::string>& j) : JournalState(m, j, "A") {}
};
class B : public JournalState {
public:
    B(Plinth::StateMachine& m, std::vector<std::string>& j) : JournalState(m, j, "B") {}
};
class C : public JournalState {
public:
    C(Plinth::StateMachine& m, std::vector<std::string>& j) : JournalState(m, j, "C") {}
};
// Stands for a type the fixture never registers, used to make lookups by type fail.
class Unregistered : public JournalState {
public:
    Unregistered(Plinth::StateMachine& m, std::vector<std::string>& j) : JournalState(m, j, "U") {}
};

} // namespace PlinthTest::States

namespace {

using namespace PlinthTest::States;
using Journal = std::vector<std::string>;

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        // Registers the members by reference; they are already constructed when this body runs.
        // PushState<A>() later finds _a through its type.
        _machine.RegisterState(_a);
        _machine.RegisterState(_b);
        _machine.RegisterState(_c);
    }

    // Enter/exit balance: no state is entered twice without an exit in between.
    void ExpectBalanced() const {
        std::map<std::string, int> depth;
        for (const std::string& line : _journal) {
            // rfind with position 0 can match only at the start, so this is a prefix test.
            // substr(6) then drops "enter " and leaves the name.
            if (line.rfind("enter ", 0) == 0) {
                // A missing name starts at 0 in the map, so the first enter gives 1 and its exit
                // 0. A second enter in a row would give 2 and fail.
                EXPECT_EQ(++depth[line.substr(6)], 1) << "entered again without an exit: " << line;
            } else if (line.rfind("exit ", 0) == 0) {
                EXPECT_EQ(--depth[line.substr(5)], 0) << "exited without an enter: " << line;
            }
        }
    }

    std::vector<Plinth::State*> Stack() const { return _machine.GetStack(); }

    // The journal and the machine are declared before the states, which take references to both.
    // Members are destroyed in reverse order, so those references stay valid throughout.
    Journal _journal;
    Plinth::StateMachine _machine;
    A _a{_machine, _journal};
    B _b{_machine, _journal};
    C _c{_machine, _journal};
    PlinthTest::LogCapture _log;
};

TEST_F(StateMachineTest, PushExitsTheTopAndPopEntersTheOneBelowAgain) {
    _machine.PushState<A>();
    _machine.PushState(_b);
    _machine.PopState();
    // Pushing B exits A before entering B, and popping B exits it before A is entered a second
    // time.
    EXPECT_EQ(_journal, (Journal{"enter A", "exit A", "enter B", "exit B", "enter A"}));
    EXPECT_EQ(Stack(), (std::vector<Plinth::State*>{&_a}));
    ExpectBalanced();
    // The log names a state by its qualified type with dots in place of the C++ double colons.
    EXPECT_EQ(_log.Messages(),
              (std::vector<std::string>{"Entering State: PlinthTest.States.A", "Exiting State: PlinthTest.States.A",
                                        "Entering State: PlinthTest.States.B", "Exiting State: PlinthTest.States.B",
                                        "Entering State: PlinthTest.States.A"}));
}

TEST_F(StateMachineTest, SwitchToReplacesTheTopWithoutEnteringTheOneBelow) {
    _machine.PushState(_a);
    _machine.PushState(_b);
    _journal.clear();
    _log.Clear();
    _machine.SwitchTo<C>();
    // A lies below and appears in neither entry: a pop followed by a push would have entered and
    // exited it in between.
    EXPECT_EQ(_journal, (Journal{"exit B", "enter C"}));
    EXPECT_EQ(Stack(), (std::vector<Plinth::State*>{&_a, &_c}));
    EXPECT_EQ(_log.Messages(), (std::vector<std::string>{"Exiting State: PlinthTest.States.B",
                                                         "Entering State: PlinthTest.States.C"}));

    // Popping C later enters A exactly once, and every enter stays paired with an exit.
    _machine.PopState();
    EXPECT_EQ(_journal, (Journal{"exit B", "enter C", "exit C", "enter A"}));
}

TEST_F(StateMachineTest, SwitchToOnASingleStateOrAnEmptyStack) {
    _machine.PushState(_a);
    _machine.SwitchTo(_c);
    EXPECT_EQ(_journal, (Journal{"enter A", "exit A", "enter C"}));
    EXPECT_EQ(Stack(), (std::vector<Plinth::State*>{&_c}));

    Plinth::StateMachine empty;
    _log.Clear();
    _journal.clear();
    // This machine has no registrations, which shows that passing a state by reference needs none.
    empty.SwitchTo(_b);
    EXPECT_EQ(_journal, (Journal{"enter B"}));
    // The empty stack is reported, but the switch still goes on and enters B.
    EXPECT_EQ(_log.Messages(), (std::vector<std::string>{"State Stack is empty!", "Entering State: PlinthTest.States.B"}));
}

TEST_F(StateMachineTest, AStateMayBeOnTheStackTwice) {
    _machine.PushState(_a);
    _machine.PushState(_b);
    // Pushes the same object again, so the stack holds two pointers to _a and each pop removes
    // just one of them.
    _machine.PushState(_a);
    EXPECT_EQ(Stack(), (std::vector<Plinth::State*>{&_a, &_b, &_a}));
    _machine.PopState();
    _machine.PopState();
    EXPECT_EQ(_journal, (Journal{"enter A", "exit A", "enter B", "exit B", "enter A", "exit A", "enter B", "exit B",
                                 "enter A"}));
    ExpectBalanced();
}

TEST_F(StateMachineTest, MisuseIsOnlyLogged) {
    Unregistered stray(_machine, _journal);
    // Has the same type as _a but is another object. Registration goes by type, so this one is
    // refused and _a stays.
    A duplicate(_machine, _journal);
    _machine.PushState(_a);
    _journal.clear();
    _log.Clear();

    _machine.RegisterState(duplicate);
    _machine.PushState<Unregistered>();
    _machine.SwitchTo<Unregistered>();
    _machine.PushState<A>(); // still the first registration
    EXPECT_EQ(Stack(), (std::vector<Plinth::State*>{&_a, &_a}));
    // Only the last push leaves a trace. A failed SwitchTo must look up its target before it
    // touches the stack, or A would have been exited and removed.
    EXPECT_EQ(_journal, (Journal{"exit A", "enter A"}));
    EXPECT_EQ(_log.Messages()[0], "An item with the same key has already been added. Key: PlinthTest.States.A");
    EXPECT_EQ(_log.Messages()[1], "The given key 'PlinthTest.States.Unregistered' was not present in the dictionary.");
    EXPECT_EQ(_log.Messages()[2], "The given key 'PlinthTest.States.Unregistered' was not present in the dictionary.");

    Plinth::StateMachine empty;
    _log.Clear();
    empty.PopState();
    empty.Update();
    // The two calls on an empty stack give a single message between them, and neither throws.
    EXPECT_EQ(_log.Messages(), (std::vector<std::string>{"State Stack is empty!"}));
}

TEST_F(StateMachineTest, UpdateReachesOnlyTheTopAndThePrintListsTopDown) {
    _machine.PushState(_a);
    _machine.PushState(_b);
    _journal.clear();
    _machine.Update();
    EXPECT_EQ(_journal, (Journal{"update B"}));

    _log.Clear();
    _machine.DebugPrintStack();
    // The printout starts at the top, B before A, whereas GetStack lists the same states from the
    // bottom up.
    EXPECT_EQ(_log.Messages(),
              (std::vector<std::string>{"State Stack :", "PlinthTest.States.B", "PlinthTest.States.A"}));
}

} // namespace
