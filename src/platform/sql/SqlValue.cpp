#include "platform/sql/SqlValue.h"

SqlValue::SqlValue(const QByteArray& blob)
{
    if (!blob.isEmpty())
        stored = blob;
}

SqlValue::SqlValue(QDate date)
{
    if (date.isValid())
        stored = date.toString(Qt::ISODate);
}

SqlValue::SqlValue(const QDateTime& moment)
{
    if (moment.isValid())
        stored = moment.date().toString(Qt::ISODate) + u' ' + moment.time().toString(Qt::ISODate);
}

QString Like_Prefix(QString text)
{
    return text.replace(u'\\', "\\\\").replace(u'%', "\\%").replace(u'_', "\\_") + u'%';
}

QString Quote_Name(QString name)
{
    // Unlike double quotes, these never let a missing column pass as a text literal.
    return u'`' + name.replace(u'`', "``") + u'`';
}
