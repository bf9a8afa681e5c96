#pragma once

#include <QByteArray>
#include <QSize>

/// A small progressive JPEG whose frame header is made to state `size`, each of its three colours in full:
/// decoding it takes what decoding a picture of that size takes, from a file of some hundred bytes.
[[nodiscard]] QByteArray Progressive_Jpeg(QSize size);

/// A plain JPEG of `size` and of `colours` colours, none of them subsampled, written by hand in some hundred
/// bytes: in one scan, as cameras write them, or with each colour in a scan of its own, which the decoder
/// holds whole as it does a progressive one. Its blocks hold no data, which the decoder reads as grey.
[[nodiscard]] QByteArray Plain_Jpeg(QSize size, int colours, bool isScanEach);

/// A progressive JPEG of `size` in one colour whose last scan comes `more` times more: the decoder passes
/// over the whole picture at each scan, and this one takes some 26 bytes.
[[nodiscard]] QByteArray Jpeg_Of_Repeated_Scans(QSize size, int more);
