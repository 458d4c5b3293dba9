/*
 * Switches the player's input off when the tracking prompt appears and on again through Release,
 * reached by the prompt's answer or by the focus coming back. The _waiting flag ties the two ends
 * together: input is given back only if this component took it.
 */
#include "game/rules/AttPopupInputBlock.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Att/AttManager.h"

namespace BlockPuzzle {

using Plinth::Modules::Att::AttManager;
using Plinth::Modules::Att::AttStatus;

void AttPopupInputBlock::Start() {
    if (!_subscribed) {
        SubscribeToShowAttPopup(nullptr);
    }
}

void AttPopupInputBlock::SubscribeToShowAttPopup(AttManager* att) {
    if (att == nullptr) {
        att = AttManager::Instance();
    }
    if (att == nullptr) {
        return;
    }
    _subscribed = true;
    _att = Engine::Handle<AttManager>(att);
    _onAttShown = att->OnAttShown().Subscribe(Engine::CallWhileAlive(this, &AttPopupInputBlock::OnAttShown));
}

void AttPopupInputBlock::OnAttShown() {
    // Only the first showing is followed; later ones no longer reach this component.
    _onAttShown.Reset();
    const AttManager* att = _att.Get();
    if (att != nullptr && att->GetStatus() == Plinth::ModuleStatus::Ready) {
        // Answered while it showed: no answer is left to wait for.
        return;
    }
    _waiting = true;
    if (AllowUserInput) {
        AllowUserInput(false);
    }
    if (AttManager* manager = _att.Get()) {
        // The closure holds a handle instead of this, so an answer that arrives after the
        // component is gone does nothing.
        const Engine::Handle<AttPopupInputBlock> self(this);
        _onAttStatusChanged = manager->OnAttStatusChanged().Subscribe([self](AttStatus status) {
            if (AttPopupInputBlock* block = self.Get()) {
                block->OnAttStatusChanged(status);
            }
        });
    }
}

void AttPopupInputBlock::OnAttStatusChanged(AttStatus /*status*/) { Release(); }

void AttPopupInputBlock::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && _waiting) {
        Plinth::Debug::Log("AttPopupInputBlock: the focus came back without the tracking answer; input is allowed");
        Release();
    }
}

// May be called repeatedly: the first call drops the answer's subscription and clears _waiting,
// and a further one stops at the test without touching the input switch.
void AttPopupInputBlock::Release() {
    _onAttStatusChanged.Reset();
    if (!_waiting) {
        return;
    }
    _waiting = false;
    if (AllowUserInput) {
        AllowUserInput(true);
    }
}

} // namespace BlockPuzzle
