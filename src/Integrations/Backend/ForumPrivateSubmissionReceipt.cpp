/*
 * Reads and writes the receipt for a privately delivered post.
 */
#include "Integrations/Backend/ForumPrivateSubmissionReceipt.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

ForumPrivateSubmissionReceipt
ForumPrivateSubmissionReceipt::decode(const Platform::JsonDecoder& decoder)
{
    ForumPrivateSubmissionReceipt receipt;
    receipt.id = decoder.member(u"id").uuid();
    // Read from the answer, not assumed: the header's default of `bug` is replaced by whatever
    // category the backend names.
    receipt.category = WireEnum::decode<ForumCategory>(decoder.member(u"category"));
    // The backend's own statement, so having a receipt and `received` being true are two separate
    // things.
    receipt.received = decoder.member(u"received").boolean();
    return receipt;
}

Platform::JsonValue ForumPrivateSubmissionReceipt::encode() const
{
    return Platform::JsonValue::Object{{QStringLiteral("id"), WireCoding::uuid(id)},
                                       {QStringLiteral("category"), WireEnum::encode(category)},
                                       {QStringLiteral("received"), received}};
}
