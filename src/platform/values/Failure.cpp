/*
 * Encodes the member `description`, since the parameter is already moved from, to back what().
 */
#include "platform/values/Failure.h"

Failure::Failure(QString description, int number, QString query)
    : description(std::move(description)),
      number(number),
      query(std::move(query)),
      utf8(this->description.toUtf8())
{
}
