#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;

// A segmented control: one row of joined buttons, exactly one chosen (the app style sheet's
// "segment" role with its first, middle and last shapes). Only the chosen segment is a Tab stop;
// Left and Right move the choice along the row, as in a radio group.
//   auto* tur = new SegmentliSecim({"Nakit", "Banka", "Kredi Kartı"}, this);
//   connect(tur, &SegmentliSecim::secildi, this, [](int i) { ... });
// Objects: each segment "segment" with its text, or the name setAdlar gave it.
class SegmentliSecim : public QWidget {
    Q_OBJECT
public:
    explicit SegmentliSecim(const QStringList& secenekler = {}, QWidget* parent = nullptr);

    // Replaces the segments; the choice stays on the same index when it is still there, else
    // none is chosen (-1). Emits nothing.
    void setSecenekler(const QStringList& secenekler, const QStringList& ikonlar = {});
    [[nodiscard]] QStringList secenekler() const { return metinler_; }
    // Names the segments in order (and those setSecenekler makes later); a blank name: "segment".
    void setAdlar(const QStringList& adlar);
    // Chooses a segment (-1: none). Emits nothing.
    void setSecili(int i);
    [[nodiscard]] int secili() const;
    [[nodiscard]] QPushButton* segment(int i) const;

Q_SIGNALS:
    // The user chose another segment.
    void secildi(int i);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sekilleriKur();
    void sec(int i, bool odakla);

    QHBoxLayout* duzen_ = nullptr;
    QButtonGroup* grup_ = nullptr;
    QList<QPushButton*> dugmeler_;
    QStringList metinler_;
    QStringList adlar_;
};
