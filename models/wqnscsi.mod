Tracova_MODEL_V 1.3

modelname : WQN_SCSI
modelflag : 0
seqevents : 4
samplingfrequences : (1) 200000000

setupindex (16) : 240 253 254 245 1 4 5 6 7 8 9 10 11 12 253 255
statelistindex (16) : 240 253 254 245 1 4 5 6 7 8 9 10 11 12 253 255
timinglistindex (16) : 240 253 254 245 1 4 5 6 7 8 9 10 11 12 253 255
waveindex (14) : 254 245 13 3 4 2 1 0 5 6 7 8 253 255

maxwaveindex : 14
samplewidth : 4
qtybyte : 4

address bytes (0) : null null
data bytes (0) : null null
adda bytes (2) : 1 0 Data Bits:|DB15..DB0
reltime bytes (0) :
abstime bytes (0) :

wave bytes (2) : 2 3
    I/O       C/D       MSG       BSY       SEL       REQ       ACK       ATN       00
    RST       DBP0      DBP1      ExtIn0    null      null      null      null      00

fielddefinitions (16) :
DB7:0       Bits:|DB7..DB0                1 0701a (8) 0 1 2 3 4 5 6 7  0
Phase       Bits:|SEL,|BSY,|MSG,|C/D,|I/O 1 1311c (5) 16 17 18 19 20  1 (9)
    BusFree  00 18
    Select   10 11
    Reselect 11 11
    DataOut  08 1f
    DataIn   09 1f
    Command  0a 1f
    Status   0b 1f
    MsgOut   0e 1f
    MsgIn    0f 1f
search      null                          0 00004 (1) 31  0
DB15:8      Bits:|DB15..DB8               1 0701a (8) 8 9 10 11 12 13 14 15  0
BSY         Bits:|BSY                     0 03004 (1) 19  0
SEL         Bits:|SEL                     0 03004 (1) 20  0
MSG         Bits:|MSG                     0 03004 (1) 18  0
C/D         Bits:|C/D                     0 03004 (1) 17  0
I/O         Bits:|I/O                     0 03004 (1) 16  0
REQ         Bits:|REQ                     0 03004 (1) 21  0
ACK         Bits:|ACK                     0 03004 (1) 22  0
ATN         Bits:|ATN                     0 03004 (1) 23  0
RST         Bits:|RST                     0 03004 (1) 24  0
DBP0        Bits:|DBP0                    0 03004 (1) 25  0
DBP1        Bits:|DBP1                    0 03004 (1) 26  0
ExtIn0      Bits:|ExtIn0                  0 03004 (1) 27  0
