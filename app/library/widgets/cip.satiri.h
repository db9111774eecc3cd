#pragma once

#include <QScrollArea>
#include <QStringList>

class QHBoxLayout;
class QPushButton;

// A row of choice chips with exactly one chosen (a category filter above a list). 52 px high;
// it scrolls sideways when the chips do not fit. Only the chosen chip is a Tab stop; the arrow
// keys move the choice along the row, as in a radio group.
//
// Objects: the row as named by its owner, each chip "cip" with the chip's name as its text.
class CipSatiri : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int yukseklik = 52;

    explicit CipSatiri(QWidget* parent = nullptr);

    // Replaces the chips. The choice stays when its name is still there, else it falls to the
    // first chip. Emits nothing.
    void setSecenekler(const QStringList& adlar);
    [[nodiscard]] QStringList secenekler() const { return adlar_; }
    // Marks the chip of that name chosen (none of that name: nothing changes). Emits nothing.
    void setSecili(const QString& ad);
    [[nodiscard]] QString secili() const { return secili_; }
    [[nodiscard]] QPushButton* cip(const QString& ad) const;

Q_SIGNALS:
    // The user chose another chip.
    void secildi(const QString& ad);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void sec(const QString& ad, bool odakla);
    void isaretle();

    QWidget* ic_ = nullptr;
    QHBoxLayout* duzen_ = nullptr;
    QStringList adlar_;
    QList<QPushButton*> cipler_;
    QString secili_;
};
