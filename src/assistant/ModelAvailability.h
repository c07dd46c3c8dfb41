#pragma once

// Whether Ask's language model can be used, and if not, what the user has to do about it.

#include <QString>

namespace tolva {

struct ModelAvailability {
    enum class State {
        checking,  // not known yet; a check is under way
        available,
        switchedOff,     // Ask is turned off in the settings
        notLoopback,     // the server address is not on this computer: it is never contacted
        invalidAddress,  // the server address cannot be read
        noServer,        // nothing answers at the address (or on any of the usual ports)
        noModel,         // the server runs but has no model to answer with
        modelNotFound,   // the chosen model is not on the server
        loading,         // the server is still loading its model
        unusable,        // anything else: an unexpected answer, an API key demanded, ...
    };
    State state = State::checking;
    QString address;  // the server's address as the user would write it, when known
    QString model;    // the chosen model, when one is known
    QString detail;   // what went wrong, in plain words, for `unusable`

    bool isAvailable() const { return state == State::available; }
    bool operator==(const ModelAvailability&) const = default;
};

// The text that tells the user why Ask cannot be used and what to do; empty when it can.
QString availabilityMessage(const ModelAvailability& availability);

}  // namespace tolva
