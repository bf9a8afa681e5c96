#pragma once

#include <QLabel>

/// Shows a firm's logo, and holds the bytes that it was read from.
class LogoBox : public QLabel {
    Q_OBJECT
public:
    explicit LogoBox(const QString& name);

    [[nodiscard]] const QByteArray& Bytes() const { return bytes; }
    /// Bytes that are no picture show as an empty box, but are kept.
    void Set_Bytes(const QByteArray& logo);
    /// Throws, and changes nothing, when the file cannot be read or is no picture.
    void Load_File(const QString& path);

private:
    QByteArray bytes;
};
