#include "app/area.h"
#include "customers/buyers_and_brands/KNTI0006.h"
#include "customers/terms/KNTI0007.h"
#include "customers/buyers_and_brands/KNTI0010.h"
#include "customers/partners/KNTI01071.h"
#include "customers/terms/KNTI01072.h"
#include "customers/terms/KNTI01073.h"
#include "customers/terms/KNTI01074.h"
#include "customers/terms/KNTI01075.h"
#include "customers/terms/KNTI01076.h"
#include "customers/terms/KNTI01077.h"
#include "customers/partners/KNTQ0102.h"
#include "customers/customers.h"
#include "customers/terms.h"

namespace {

// The partners first: the terms and the organisation name them.
std::vector<db::SchemaObject> schema()
{
    std::vector<db::SchemaObject> objects = customers::fnCustomersSchema();
    for (db::SchemaObject& o : customers::fnTermsSchema()) objects.push_back(std::move(o));
    return objects;
}

QStringList demo() { return customers::fnCustomersDemo() + customers::fnTermsDemo(); }

std::vector<app::CodeReference> references()
{
    std::vector<app::CodeReference> all = customers::fnCustomerReferences();
    for (app::CodeReference& r : customers::fnTermsReferences()) all.push_back(std::move(r));
    return all;
}

} // namespace

const app::Area& fnCustomersArea()
{
    static const app::Area area{
        .name = "customers",
        .schemaVersion = 1,
        .screens =
            {
                {"KNTI01071", [] { return new KNTI01071; }},
                {"KNTQ0102", [] { return new KNTQ0102; }},
                {"KNTI01072", [] { return new KNTI01072; }},
                {"KNTI01073", [] { return new KNTI01073; }},
                {"KNTI01074", [] { return new KNTI01074; }},
                {"KNTI01075", [] { return new KNTI01075; }},
                {"KNTI01076", [] { return new KNTI01076; }},
                {"KNTI01077", [] { return new KNTI01077; }},
                {"KNTI0006", [] { return new KNTI0006; }},
                {"KNTI0007", [] { return new KNTI0007; }},
                {"KNTI0010", [] { return new KNTI0010; }},
            },
        .schema = schema,
        .demoData = demo,
        .baseRows = customers::fnFixedPartners,
        .references = references,
    };
    return area;
}
