// The exception a handler left pending.
#include "gui/core/pending_exception.h"

#include <utility>

namespace {
std::exception_ptr pending;
}

void KeepPendingException(std::exception_ptr exception)
{
    if (!pending) pending = std::move(exception);
}

void RethrowPendingException()
{
    if (std::exception_ptr exception = std::exchange(pending, nullptr)) std::rethrow_exception(exception);
}
