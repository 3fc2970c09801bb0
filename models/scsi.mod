Tracova_MODEL_V 1.3

modelname : SCSI
modelflag : 5
seqevents : 8
samplingfrequences : (8) 50000000 25000000 10000000 5000000 2500000 1250000 500000 100000

setupindex (9) : 240 253 254 245 1 15 16 253 255
statelistindex (12) : 240 243 253 254 1 245 2 15 16 244 253 255
timinglistindex (18) : 240 243 253 254 245 1 8 9 10 11 12 13 14 15 16 244 253 255
waveindex (14) : 254 245 13 3 4 2 1 0 5 6 7 8 253 255

maxwaveindex : 14
samplewidth : 4
qtybyte : 14

address bytes (0) : null null
data bytes (0) : null null
adda bytes (2) : 1 0 Data Bits:|DB15..DB0
reltime bytes (2) : 5 4
abstime bytes (8) : 6 7 8 9 10 11 12 13

wave bytes (2) : 2 3
    I/O       C/D       MSG       BSY       SEL       REQ       ACK       ATN       00
    RST       DBP0      DBP1      ExtIn0    null      null      null      null      00

fielddefinitions (20) :
DB7:0       Bits:|DB7..DB0                       1 0701a (8) 0 1 2 3 4 5 6 7  0
Phase       Bits:|arb,|SEL,|BSY,|MSG,|C/D,|I/O   1 13118 (6) 16 17 18 19 20 28  1 (10)
    Arbitrate 20 20
    BusFree   00 18
    Select    10 11
    Reselect  11 11
    DataOut   08 3f
    DataIn    09 3f
    Command   0a 3f
    Status    0b 3f
    MsgOut    0e 3f
    MsgIn     0f 3f
Meaning     Bits:|first,|MSG,|C/D,|I/O,|DB7..DB0 0 02000 (12) 0 1 2 3 4 5 6 7 16 17 18 29  1 (41)
    TestUnitReady   a00 fff
    RezeroUnit      a01 fff
    RequestSense    a03 fff
    FormatUnit      a04 fff
    Read6           a08 fff
    Write6          a0a fff
    Seek6           a0b fff
    Inquiry         a12 fff
    ModeSelect      a15 fff
    Reserve         a16 fff
    Release         a17 fff
    ModeSense       a1a fff
    StartStopUnit   a1b fff
    SendDiagnostic  a1d fff
    ReadCapacity    a25 fff
    Read10          a28 fff
    Write10         a2a fff
    Verify          a2f fff
    SyncCache       a35 fff
    Good            b00 fff
    CheckCondition  b02 fff
    ConditionMet    b04 fff
    Busy            b08 fff
    Intermediate    b10 fff
    ResConflict     b18 fff
    Terminated      b22 fff
    QueueFull       b28 fff
    CommandComplete e00 eff
    Extended        e01 eff
    SaveDataPointer e02 eff
    RestorePointers e03 eff
    Disconnect      e04 eff
    InitiatorError  e05 eff
    Abort           e06 eff
    MessageReject   e07 eff
    NoOperation     e08 eff
    ParityError     e09 eff
    BusDeviceReset  e0c eff
    SimpleQueueTag  e20 eff
    Identify        e80 e80
    .               000 000
arb         null                                 0 00004 (1) 28  0
first       null                                 0 00004 (1) 29  0
sync        null                                 0 00004 (1) 30  0
search      null                                 0 00004 (1) 31  0
DB15:8      Bits:|DB15..DB8                      1 0701a (8) 8 9 10 11 12 13 14 15  0
BSY         Bits:|BSY                            0 03004 (1) 19  0
SEL         Bits:|SEL                            0 03004 (1) 20  0
MSG         Bits:|MSG                            0 03004 (1) 18  0
C/D         Bits:|C/D                            0 03004 (1) 17  0
I/O         Bits:|I/O                            0 03004 (1) 16  0
REQ         Bits:|REQ                            0 03004 (1) 21  0
ACK         Bits:|ACK                            0 03004 (1) 22  0
ATN         Bits:|ATN                            0 03004 (1) 23  0
RST         Bits:|RST                            0 03004 (1) 24  0
DBP0        Bits:|DBP0                           0 03004 (1) 25  0
DBP1        Bits:|DBP1                           0 03004 (1) 26  0
ExtIn0      Bits:|ExtIn0                         0 03004 (1) 27  0
