#pragma once

#include "engine/stop_token.h"

#include <functional>

namespace stablematch::python {

// Runs work on a thread of its own with the GIL released, while the calling thread looks for
// Python's signals (PyErr_CheckSignals, which acts on the main thread) every 50 ms. When one
// raises (Ctrl+C: KeyboardInterrupt), the stop given to work is requested, work is waited
// for (every long loop looks at the stop, so that takes moments) and the signal's exception
// is raised; what work made is then not to be used. An exception thrown by work is thrown
// again here. work must not touch Python objects.
void runInterruptibly(const std::function<void(StopToken)>& work);

} // namespace stablematch::python
