/*
 * Hashes and checks passwords with libsodium, at a cost held in two variables that the hashing
 * reads on each call.
 */
#include "core/Passwords.h"

#include "platform/values/Failure.h"

#include <sodium.h>

namespace {

unsigned long long passes = crypto_pwhash_OPSLIMIT_INTERACTIVE;
std::size_t memory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

} // namespace

QString Hash_Password(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // sodium_init may be called repeatedly; only a negative result is a failure.
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash.data(), bytes.constData(), bytes.size(), passes, memory) != 0)
        throw Failure("The password could not be hashed.");
    // The text carries its own salt and cost, so hashes made before a change of cost can still be
    // checked.
    return QString::fromLatin1(hash.data());
}

bool Is_Password_Correct(const QString& password, const QString& hash)
{
    const QByteArray bytes = password.toUtf8();
    // If the library cannot start, the answer is false, as for a wrong password.
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

void Lower_Password_Cost()
{
    passes = crypto_pwhash_OPSLIMIT_MIN;
    memory = crypto_pwhash_MEMLIMIT_MIN;
}
