/*
 * Stores one string and signals only real changes, after storing, so slots that call text() read
 * the new value.
 */
#include "library/widgets/text.controller.h"

TextController::TextController(QObject* parent) : QObject(parent) {}

TextController::TextController(const QString& text, QObject* parent) : QObject(parent), text_(text) {}

void TextController::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    emit textChanged(text_);
}
