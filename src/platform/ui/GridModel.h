/*
 * Declares the table model between Qt's view functions and one GridView, which creates it in its
 * own constructor and wraps changes to the records in the model's begin and end calls.
 */
#pragma once

#include "platform/ui/Cell.h"

#include <QAbstractTableModel>

class GridView;

/// Presents a grid's records to Qt's view. It holds nothing itself.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(GridView& grid);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// Stores what the user has entered.
    void Enter(const QModelIndex& index, const Cell& value);

private:
    // Lets GridView call Qt's protected functions for resets and for inserted or removed rows.
    friend class GridView;

    GridView& grid;
    int columns;
};
