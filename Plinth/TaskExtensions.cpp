#include "Plinth/TaskExtensions.h"

namespace Plinth {

void TaskExtensions::Report(const ExceptionHandler& handler, const std::exception_ptr& failure) {
    try {
        try {
            if (failure) {
                std::rethrow_exception(failure);
            }
            throw std::runtime_error("The task faulted without an exception.");
        } catch (const std::exception& error) {
            handler(error);
        } catch (...) {
            handler(std::runtime_error("The task faulted with an exception of unknown type."));
        }
    } catch (...) {
        // The handler's own failure has nowhere to go: the caller did not wait for the task.
    }
}

} // namespace Plinth
