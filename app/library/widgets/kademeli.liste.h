#pragma once

#include <QListView>

// A list view whose rows show while a batched layout is still under way. Qt lays a big list out
// in batches between frames (QListView::Batched) but paints none of its rows until the last
// batch is done, so a list of thousands of cards stayed blank for many frames after each load;
// this view paints the rows laid out so far meanwhile.
class KademeliListe : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    // Rows the view has a place for yet (all of them once the layout is done).
    [[nodiscard]] int yerlesenSatir() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
