#pragma once

#include "platform/report/Block.h"
#include "platform/report/Drawing.h"

class ReportWatch;

/// Receives what is laid out, from top to bottom. By itself it stacks everything into one drawing.
class Flow {
public:
    virtual ~Flow() = default;

    /// The drawing is not split if it can be helped.
    virtual void Put(Drawing&& drawing) { stacked.Append(std::move(drawing)); }
    /// The same for a drawing that is to share a page with the next one where the two fit on a page.
    virtual void Put_With_Next(Drawing&& drawing) { Put(std::move(drawing)); }
    /// What follows belongs to `scope`, and starts a page.
    virtual void Break_Page(const Scope& /*scope*/) {}
    /// Column heads to open each further page with; an empty drawing ends that.
    virtual void Repeat(const Drawing& /*heads*/) {}

    Drawing stacked;
};

/// Turns blocks into drawings.
class BlockLayout {
public:
    struct Span {
        float left;
        float width;
    };

    /// Decoding a picture may take seconds, so the watch is looked at while each is decoded.
    BlockLayout(const ReportValues& values, const ReportWatch& watch) : values(values), watch(watch) {}

    /// Hands the block over in the pieces between which a page may end.
    void Pour(const Block& block, Span span, const Scope& scope, Flow& flow);
    [[nodiscard]] Drawing Draw(const Block& block, Span span, const Scope& scope);

private:
    [[nodiscard]] bool Is_Shown(const Block& block, const Scope& scope) const;
    /// The block's content and padding, without its border and shade.
    [[nodiscard]] Drawing Draw_Inside(const Block& block, Span span, const Scope& scope);
    [[nodiscard]] Drawing Draw_Row(const std::vector<const Block*>& cells, const std::vector<Span>& spans,
                                   float height, const Scope& scope);
    [[nodiscard]] Drawing Draw_Row(const Block& row, Span span, const Scope& scope);
    [[nodiscard]] Drawing Draw_Digits(const Block& block, Span span, const Scope& scope) const;
    [[nodiscard]] Drawing Draw_Image(const Block& block, Span span, const Scope& scope);

    void Pour_Each(const Block& each, Span span, const Scope& scope, Flow& flow);
    void Pour_List(const Block& list, Span span, const Scope& scope, Flow& flow);
    /// The runs of rows that agree in `columns`; each row by itself without any.
    [[nodiscard]] std::vector<Scope> Runs(const std::vector<int>& columns, const Scope& scope) const;

    class ListLayout;

    const ReportValues& values;
    const ReportWatch& watch;
    QHash<QByteArray, QImage> images;
};
