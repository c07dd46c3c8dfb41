/*
 * Turns an availability state into the translated sentence shown to the user, filling in the
 * server address, model name or error detail where the text has a place for them.
 * LocalModelRequest uses the same texts for its failures.
 */
#include "assistant/ModelAvailability.h"

#include <QCoreApplication>

namespace tolva {
QString availabilityMessage(const ModelAvailability& a)
{
    using State = ModelAvailability::State;
    // Each state returns from its own case and there is no default, so a compiler that checks enum
    // switches can point out a newly added state. The return after the switch covers a value
    // outside the enum.
    switch (a.state) {
    case State::available:
        return {};
    case State::checking:
        // A free function has no tr(), so the translation context is spelled out. It has to stay
        // the same as in the translation files, or the text appears untranslated.
        return QCoreApplication::translate("tolva::DocumentAssistant",
                                           "Looking for a language model server on this computer…");
    case State::switchedOff:
        return QCoreApplication::translate(
            "tolva::DocumentAssistant",
            "Ask is turned off. Turn it on in Settings to ask questions about this document.");
    case State::notLoopback:
        return QCoreApplication::translate(
            "tolva::DocumentAssistant",
            "Ask only uses a language model server on this computer, so that nothing leaves it. "
            "Change the server address in Settings to a local one, such as http://127.0.0.1:11434.");
    case State::invalidAddress:
        return QCoreApplication::translate(
            "tolva::DocumentAssistant",
            "The language model server address in Settings can't be read. "
            "Enter one such as http://127.0.0.1:11434, or leave it empty to look on the usual ports.");
    case State::noServer:
        // An empty address means there is no particular server to name, so the text suggests how
        // to start one.
        if (a.address.isEmpty())
            return QCoreApplication::translate(
                "tolva::DocumentAssistant",
                "No language model server is running on this computer. Start one, such as Ollama "
                "(ollama serve) or llama.cpp's llama-server, then try again.");
        return QCoreApplication::translate("tolva::DocumentAssistant",
                                           "No language model server answers at %1. Start it, then try again.")
            .arg(a.address);
    case State::noModel:
        return QCoreApplication::translate(
                   "tolva::DocumentAssistant",
                   "The language model server at %1 has no model yet. Download one (with Ollama: "
                   "ollama pull llama3.2), then try again.")
            .arg(a.address);
    // Both values go into a single arg() call, which replaces them in one pass. With chained
    // calls, a model name containing "%2" would be taken for a placeholder and filled with the
    // address.
    case State::modelNotFound:
        return QCoreApplication::translate(
                   "tolva::DocumentAssistant",
                   "The model “%1” isn't on the language model server at %2. Download it, or choose "
                   "another model in Settings, then try again.")
            .arg(a.model, a.address);
    // Uses no other field, so a caller may set just the state, as failHttp() does for a 503.
    case State::loading:
        return QCoreApplication::translate("tolva::DocumentAssistant",
                                           "The language model is still loading. Try again in a moment.");
    case State::unusable:
        if (a.detail.isEmpty())
            return QCoreApplication::translate("tolva::DocumentAssistant",
                                               "The language model server at %1 can't be used right now.")
                .arg(a.address);
        return QCoreApplication::translate("tolva::DocumentAssistant",
                                           "The language model server at %1 can't be used: %2")
            .arg(a.address, a.detail);
    }
    return {};
}

}  // namespace tolva
