#pragma once

// What the assistant sends to the language model. These texts are fixed English, never localised:
// the model reads them, the user does not.

#include <QString>

namespace tolva::prompts {

inline const QString questionInstructions = QStringLiteral(
    "You help someone read a PDF. Answer only from the excerpts you are given. Each excerpt starts with its "
    "page, like [p. 4]. After each claim, cite the page in the same form, for example [p. 4]. If the excerpts "
    "don't contain the answer, say so plainly. Be concise and use plain language.");
inline const QString explanationInstructions = QStringLiteral("You explain difficult text clearly and briefly.");
inline const QString translationInstructions = QStringLiteral("You are a careful translator.");
inline const QString noteInstructions = QStringLiteral("You take brief, factual notes.");
inline const QString overviewInstructions = QStringLiteral("You write clear, faithful summaries.");

inline const QString explanationOpening = QStringLiteral(
    "Explain this passage simply, in a few sentences. Define any jargon.\n\nPassage: ");
inline const QString summaryOpening = QStringLiteral(
    "Summarize this document in a short paragraph followed by 3-6 key points as a bulleted list. "
    "Cite pages like [p. 2].\n\n");
inline const QString overviewOpening = QStringLiteral(
    "These are notes on each part of a document, in order. Write a short overview paragraph, then the 4-7 "
    "most important points as a bulleted list, keeping the [p. N] citations.\n\n");

// "Translate into German. Reply with the translation only.\n\n" + passage
inline QString translationPrompt(const QString& language, const QString& passage)
{
    return QStringLiteral("Translate into ") + language + QStringLiteral(". Reply with the translation only.\n\n") +
           passage;
}

// The note prompt for a part of a long document; pages are 1-based, joined by a hyphen-minus.
inline QString notePrompt(int firstPage, int lastPage, const QString& text)
{
    return QStringLiteral("Write 2-4 short bullet notes on the key facts in this part of a document (pages %1-%2). "
                          "End each note with [p. N].\n\n")
               .arg(firstPage)
               .arg(lastPage) +
           text;
}

}  // namespace tolva::prompts
