/*
 * Describes the customers area to the application as one app::Area record: its screens, schema,
 * demo data, fixed rows, code references and the wording for key clashes. The helpers join what
 * the partner side and the terms side supply, partners first, and fnCustomersArea hands out the
 * finished record. The record holds functions rather than their results, so a schema list or a
 * screen comes into being when its function is called.
 */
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
    // The terms' objects are appended behind the partners' by moving each element, so the order
    // within either list is kept.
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

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnCustomersKeyedRecords()
{
    // Each entry pairs a table with its Korean and Vietnamese wording. A clash on a stored TTR13
    // key, for example, is named "은행" or "Ngân hàng". A new table with a key needs its own entry
    // here.
    return {
        {"TSL15", {"거래처", "Khách hàng"}},
        {"MK_BRAND", {"브랜드", "Thương hiệu"}},
        {"MK_BUYER", {"바이어", "Người mua"}},
        {"MK_DEPT", {"거래처의 바이어 사업부", "Đơn vị kinh doanh của người mua"}},
        {"MK_DIVISION", {"바이어의 사업부", "Bộ phận của người mua"}},
        {"TAB02D1", {"은행 계좌", "Tài khoản ngân hàng"}},
        {"TSL151", {"거래처의 결제 조건", "Điều kiện thanh toán của khách hàng"}},
        {"TSL152", {"거래처의 월 연혁", "Lịch sử theo tháng của khách hàng"}},
        {"TSL153", {"거래처의 대표 정보", "Thông tin đại diện của khách hàng"}},
        {"TSL154", {"거래처의 본사", "Trụ sở của khách hàng"}},
        {"TSL155", {"거래처의 사업부", "Bộ phận của khách hàng"}},
        {"TSL156", {"거래처의 담당자", "Người phụ trách của khách hàng"}, true},
        {"TSL157", {"거래처의 팀", "Nhóm của khách hàng"}},
        {"TTR13", {"은행", "Ngân hàng"}},
    };
}

} // namespace

const app::Area& fnCustomersArea()
{
    // Built once, on the first call; later calls return the same object, so callers may keep the
    // reference. The text of a screen entry and the class its lambda creates must stay in step.
    // Each call of such a lambda makes a new screen.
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
        .keyedRecords = fnCustomersKeyedRecords,
    };
    return area;
}
