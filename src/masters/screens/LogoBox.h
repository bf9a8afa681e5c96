#pragma once

#include <QLabel>

/// Shows a firm's logo, and holds the bytes that it was read from.
class LogoBox : public QLabel {
    Q_OBJECT
public:
    explicit LogoBox(const QString& name);

    [[nodiscard]] const QByteArray& Bytes() const { return bytes; }
    /// Bytes that are no picture, or one of more pixels than any camera takes, show as an empty box, but are
    /// kept.
    void Set_Bytes(const QByteArray& logo);
    /// Throws, and changes nothing, when the file cannot be read, is no picture or has too many pixels.
    void Load_File(const QString& path);

private:
    /// The picture that `logo` holds, decoded no larger than the box.
    [[nodiscard]] QImage Read(const QByteArray& logo, const QString& name) const;

    QByteArray bytes;
};
