#include "platform/report/Picture.h"

#include "support/InChild.h"
#include "support/MadeJpeg.h"
#include "support/PlainPng.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

using testing::HasSubstr;

namespace {

/// What reading `bytes` as a photo comes to in a child: "shown", with the colour of its middle, or what was
/// said of it.
Measured Read_In_Child(const QByteArray& bytes, const QString& name, std::chrono::milliseconds limit = 20s)
{
    return Measure_In_Child(limit, [&] {
        const QImage picture = Read_Picture(bytes, {120, 150}, name);
        return "shown " + picture.pixelColor(picture.rect().center()).name();
    });
}

QByteArray Written(const QImage& picture, const char* kind)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kind);
    EXPECT_TRUE(writer.write(picture)) << kind;
    return buffer.data();
}

} // namespace

// The photo's, the logo's and a report picture's readers took a picture's kind from its content, so a drawing
// named photo.jpg was drawn: one of nested groups ended the program, one of entities grew to gigabytes, and
// one could show any file of this computer that it named. Only the kinds that the program offers are read.
TEST(PictureTest, APictureFromOutsideIsReadOnlyAsAKindThatTheProgramOffers)
{
    const QTemporaryDir folder;
    const QString secret = QDir(folder.path()).filePath("secret.png");
    {
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Plain_Png({10, 10}, Qt::darkCyan));
    }
    const QByteArray start =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="10" height="10">)";
    QByteArray nested = start + R"(<g id="g0"><rect width="10" height="10" fill="red"/></g>)";
    for (int group = 1; group <= 50'000; ++group)
        nested += QString(R"(<g id="g%1"><use xlink:href="#g%2"/></g>)").arg(group).arg(group - 1).toLatin1();
    const QByteArray entity = R"(<!DOCTYPE svg [<!ENTITY e ")" + QByteArray(4000, 'x') + R"(">]>)";
    const QByteArray drawings[]{
        nested + "</svg>",
        entity + start + "<text>" + QByteArray("&e;").repeated(250'000) + "</text></svg>",
        start + R"(<image width="10" height="10" xlink:href=")" + secret.toUtf8() + R"("/></svg>)",
    };
    for (const QByteArray& drawing : drawings) {
        const Measured read = Read_In_Child(drawing, "photo.jpg");
        EXPECT_EQ(read.end, ChildOutcome::Returned) << read.said;
        EXPECT_EQ(read.said, "Invalid picture: photo.jpg: it is no JPEG, PNG, BMP or GIF picture");
        EXPECT_LT(read.peakMiB, 64);
    }

    QImage cyan(40, 30, QImage::Format_RGB32);
    cyan.fill(Qt::darkCyan);
    // One pixel of the first of two colours, as image editors write the smallest GIF.
    const QByteArray gif = QByteArray("GIF89a\x01\0\x01\0\x80\0\0\0\x80\x80\0\0\0,\0\0\0\0\x01\0\x01\0\0"
                                      "\x02\x02\x44\x01\0;",
                                      35);
    const std::pair<QByteArray, const char*> offered[]{
        {Written(cyan, "jpeg"), "shown #008083"}, // As near as the encoder comes.
        {Written(cyan, "png"), "shown #008080"},
        {Written(cyan, "bmp"), "shown #008080"},
        {gif, "shown #008080"},
    };
    for (const auto& [bytes, shown] : offered)
        EXPECT_EQ(Read_In_Child(bytes, "photo.svg").said, shown);
}

// The decoder holds the whole of a JPEG of more than one scan while it reads it, two bytes for each sample. A
// check of our own, which read the markers otherwise, took a progressive one with a stray byte before a
// marker, and a plain one whose colours came each in a scan of its own, for JPEGs of one scan, and let them
// take 1.5 to 2.1 GiB from files of some hundred bytes. A plain JPEG in one scan is decoded a few rows at a
// time.
TEST(PictureTest, AJpegThatTheDecoderHoldsWholeIsJudgedAsTheDecoderReadsIt)
{
    QByteArray strayed = Progressive_Jpeg({16'000, 16'000});
    strayed.insert(strayed.indexOf("\xFF\xC2"), '\0');
    const std::pair<QByteArray, const char*> cases[]{
        {strayed, "a progressive JPEG of 16000 x 16000 pixels, which would take more than 256 MiB"},
        {Plain_Jpeg({16'000, 16'000}, 3, true),
         "a JPEG of 16000 x 16000 pixels in several scans, which would take more than 256 MiB"},
        {Plain_Jpeg({16'384, 16'384}, 4, true),
         "a JPEG of 16384 x 16384 pixels in several scans, which would take more than 256 MiB"},
        {Plain_Jpeg({16'000, 16'000}, 3, false), "shown #808080"},
    };
    for (const auto& [bytes, said] : cases) {
        const Measured read = Read_In_Child(bytes, "photo.jpg");
        EXPECT_EQ(read.end, ChildOutcome::Returned) << read.said;
        EXPECT_THAT(read.said, HasSubstr(said));
        EXPECT_LT(read.peakMiB, 64) << said;
    }
}

// The decoder passes over the whole picture at each scan: a progressive JPEG of 4,000 x 3,000 pixels whose
// last scan came 20,000 times more took 200 s at each showing. Encoders write about ten scans.
TEST(PictureTest, AJpegOfEndlessScansIsRefusedWithinSeconds)
{
    const Measured read = Read_In_Child(Jpeg_Of_Repeated_Scans({4000, 3000}, 20'000), "scans.jpg", 30s);
    EXPECT_EQ(read.end, ChildOutcome::Returned) << read.said;
    EXPECT_EQ(read.said,
              "scans.jpg takes more than 10 seconds to decode: save it again as a plain JPEG or PNG.");
    EXPECT_EQ(Read_In_Child(Jpeg_Of_Repeated_Scans({4000, 3000}, 0), "photo.jpg").said, "shown #008083");
}
