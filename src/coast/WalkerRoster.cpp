// Who lives at the harbour and on the beach island: nobody yet.
#include "Walkers.hpp"

namespace Harbour {

const std::vector<Walker>& Walkers() {
    static const std::vector<Walker> roster;
    return roster;
}

} // namespace Harbour
