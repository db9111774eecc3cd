#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;

// One figure of a summary banner: a caption over a value, the value in the colour of its meaning.
struct OzetOgesi {
    QString etiket;
    QString deger;
    QColor renk;  // invalid: the text colour
};

// The summary banner above a list ("Toplam Giriş · Toplam Çıkış · Bakiye"): a tinted band of
// figures side by side, each a caption and its value. Values are plain text (server figures).
// Objects: the band "ozetSeridi" unless named, each value "ozetDegeri", each caption "ozetEtiketi".
class OzetSeridi : public QWidget {
    Q_OBJECT
public:
    explicit OzetSeridi(QWidget* parent = nullptr);
    void setOgeler(const QList<OzetOgesi>& ogeler);
    [[nodiscard]] const QList<OzetOgesi>& ogeler() const { return ogeler_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QHBoxLayout* duzen_ = nullptr;
    QList<OzetOgesi> ogeler_;
};
