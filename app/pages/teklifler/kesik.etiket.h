#pragma once

#include <QLabel>

// A label of record text on at most `satir` lines, the last cut with "…" when the text goes on;
// the whole text under the pointer then, shown as the text it is (a customer name is never read
// as markup). It takes the width its layout gives it.
class KesikEtiket : public QLabel {
    Q_OBJECT
public:
    KesikEtiket(const QString& metin, QWidget* parent = nullptr, int satir = 1);

    [[nodiscard]] const QString& tamMetin() const { return tam_; }
    // The text does not fit whole on its lines at the present width.
    [[nodiscard]] bool kesik() const { return kesik_; }
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    void bol();

    QString tam_;
    int satir_;
    bool kesik_ = false;
};
