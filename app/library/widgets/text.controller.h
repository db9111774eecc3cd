#pragma once

#include <QObject>
#include <QString>

// The text of one form field, owned by the screen. The screen reads and writes it without
// touching the box; a TextBoxWidget bound to it shows every change at once.
//
//   TextController tutar;                 // a member of the screen
//   tutar.setText("150");                 // the box shows it; the box's onChanged is not called
//   double d = tutar.text().toDouble();
class TextController : public QObject {
    Q_OBJECT
public:
    explicit TextController(QObject* parent = nullptr);
    explicit TextController(const QString& text, QObject* parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

signals:
    // Every change, from the screen or from the user's typing in a bound box.
    void textChanged(const QString& text);

private:
    QString text_;
};
