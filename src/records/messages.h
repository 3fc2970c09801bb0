#pragma once

#include <cstdint>

namespace tracova {

inline constexpr std::int32_t kFirstOffsetMessage = 2000;
inline constexpr std::int32_t kFirstNegativeOffsetMessage = 1900;
inline constexpr std::int32_t kTracerErrorBase = 1000;

/// Where the sequencer editor's result n lands among the messages: 2000 + n, or 1900 - n for a negative n.
constexpr std::int32_t offset_message_number(std::int32_t n)
{
    return n >= 0 ? kFirstOffsetMessage + n : kFirstNegativeOffsetMessage - n;
}

/// The number of a message; its text is in resources/messages.yaml. Functions that can fail return
/// one, with `None` for success, and the compiler sees that none is dropped.
enum class [[nodiscard]] Msg : std::int32_t{
    None = 0,

    // What zlib says of a block of samples from the tracer.
    SamplesDamaged = -3,
    NoMemoryToUnpack = -4,
    SamplesIncomplete = -5,

    // Notes about the connection and the session.
    TracerOnLine = 1,
    SetupCutShort = 4,
    NotConnected = 5,
    NoFont = 6,
    PortCannotOpen = 9,
    StatisticsRunning = 11,

    // Always shown in a box, whatever kind the caller asks for.
    InternalErrorFirst = 490,
    InternalErrorLast = 494,

    // Failures. An error code from the tracer arrives as 1000 plus the code (`tracer_error`).
    MissingReply = 500,
    NoTracer = 1001,
    CannotOpenFile = 1002,
    WriteFailed = 1003,
    NotTracerData = 1004,
    TracerOffLine = 1006,
    BadModel = 1007,
    BeyondTrace = 1008,
    WrongWindowKind = 1009,
    NoMemory = 1010,
    LinkClosed = 1011,
    UserCancelled = 1012,
    BadDelimiter = 1014,
    BadArgument = 1016,
    SlotOutOfRange = 1018,
    TooManyLanes = 1019,
    BadRecordKind = 1023,
    NothingToLoad = 1024,
    NothingSelected = 1025,
    NotSetupWindow = 1026,
    NoSearchField = 1027,
    NothingExtracted = 1028,
    NoSetup = 1029,
    OutsideTrace = 1030,
    NotFound = 1031,
    BadValue = 1032,
    EmptyPattern = 1033,
    TriggerOutsideTrace = 1035,
    NoWindowData = 1036,
    NoWindow = 1037,
    NoEvent = 1040,
    NoEventToName = 1041,
    BadField = 1047,
    NoCommSettings = 1049,
    BadAddressData = 1050,
    MissingText = 1051,
    SingleEventMode = 1052,
    NotSingleEventMode = 1053,
    NoPrinter = 1059,
    ModelNotPresent = 1060,
    NotForThisModel = 1061,
    ModelNotCurrent = 1062,
    NoTemplates = 1065,
    TemplateUnreadable = 1066,
    TracerBusy = 1067,
    TemplatesFull = 1070,
    EmptyName = 1071,
    NegationNotAllowed = 1073,
    PatternNotNegatable = 1074,
    RangeReversed = 1075,
    SetupAlreadyOpen = 1076,
    ExpansionNotAllowed = 1077,
    NoValueNames = 1078,
    NegationWithExpansion = 1079,
    AnyThingIsFixed = 1080,
    NoFieldDialog = 1081,
    BadCharacter = 1082,
    TargetRunning = 1083,
    NothingToCut = 1084,
    CannotInsert = 1085,
    SequencerDisabled = 1086,
    BadCombination = 1087,
    EventInUse = 1088,
    NoSamples = 1089,
    NotModelFile = 1094,
    ModelFileVersion = 1095,
    NotSetupFile = 1096,
    SetupFileVersion = 1097,
    NotTraceFile = 1098,
    TraceFileVersion = 1099,
    RangeHitsOwnWindow = 1100,
    WrongInterfaceLevel = 1101,
    WindowsOverlap = 1102,
    Cancelled = 1103,
    EdgeNotFound = 1104,
    TracerRestarted = 1112,
    TraceLost = 1113,
    TracerRefused = 1128,
    SearchCutOffLine = 1140,
    SearchTraceGone = 1141,
    SaveCutOffLine = 1142,
    SaveTraceGone = 1143,
    LoadCutOffLine = 1144,
    LoadTraceGone = 1145,
    CountCutOffLine = 1146,
    CountTraceGone = 1147,
    SelfTestCutOffLine = 1148,
    SelfTestTracerReset = 1149,
    ExtractCutOffLine = 1150,
    ExtractTraceGone = 1151,
    PrintingFailed = 1200,
    BadTemplateName = 1201,

    // Cursor limits, and the sequencer editor's results.
    SeqNotEditable = offset_message_number(-100),
    AtLastLine = offset_message_number(-101),
    AtFirstLine = offset_message_number(-102),
    SeqCancelled = offset_message_number(-104),
    SeqNoEventToChoose = offset_message_number(-105),
    SeqNotPossible = offset_message_number(301),
    SeqMenuWithoutShortcut = offset_message_number(302),
    SeqNoMemory = offset_message_number(303),
    SeqNothingToUndo = offset_message_number(304),
    SeqTooManyNames = offset_message_number(306),
    SeqNothingToInsert = offset_message_number(307),
    SeqTooManyEventsForTiming = offset_message_number(308),
    SeqNoSpeedName = offset_message_number(309),
    SeqKeywordExpression = offset_message_number(310),
};

/// The message of an error that the tracer reports unasked.
constexpr Msg tracer_error(std::uint8_t code)
{
    return Msg{kTracerErrorBase + code};
}

/// Drops a result where going on regardless is right. Say why beside each call.
constexpr void ignore(Msg) {}

} // namespace tracova
