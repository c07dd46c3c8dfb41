<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AnnotationList</name>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Match System</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
</context>
<context>
    <name>BesidePages</name>
    <message>
        <source>Removed from a bookmark</source>
        <translation>책갈피에서 제거함</translation>
    </message>
    <message>
        <source>Removed from the bookmark “%1”</source>
        <translation>책갈피 ‘%1’에서 제거함</translation>
    </message>
    <message>
        <source>Removed an annotation</source>
        <translation>주석을 제거함</translation>
    </message>
    <message>
        <source>Removed from an annotation</source>
        <translation>주석에서 제거함</translation>
    </message>
    <message>
        <source>Removed from a form field</source>
        <translation>양식 필드에서 제거함</translation>
    </message>
    <message>
        <source>Removed from the document details</source>
        <translation>문서 정보에서 제거함</translation>
    </message>
    <message>
        <source>Removed from the XMP metadata</source>
        <translation>XMP 메타데이터에서 제거함</translation>
    </message>
    <message>
        <source>Removed from the alternate text of the structure tree</source>
        <translation>구조 트리의 대체 텍스트에서 제거함</translation>
    </message>
    <message>
        <source>Removed from the name of a destination, now “%1”</source>
        <translation>대상 이름에서 제거함, 현재 ‘%1’</translation>
    </message>
    <message>
        <source>Removed an attached file</source>
        <translation>첨부 파일을 제거함</translation>
    </message>
    <message>
        <source>Removed the attached file “%1”</source>
        <translation>첨부 파일 ‘%1’을(를) 제거함</translation>
    </message>
    <message>
        <source>Removed from the target of a link or action</source>
        <translation>링크 또는 동작의 대상에서 제거함</translation>
    </message>
    <message>
        <source>Removed the XFA version of the form (its fields stay)</source>
        <translation>양식의 XFA 버전을 제거함 (필드는 유지됨)</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1바이트</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1TB</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>열기…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Recognize Text…</source>
        <translation>텍스트 인식…</translation>
    </message>
    <message>
        <source>Compare With…</source>
        <translation>비교…</translation>
    </message>
    <message>
        <source>Reduce File Size…</source>
        <translation>파일 크기 줄이기…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>속성 보기 표시</translation>
    </message>
    <message>
        <source>Ask This Document</source>
        <translation>이 문서에 질문하기</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>선택 영역 강조</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Tolva에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva 도움말</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>사이드바 보기</translation>
    </message>
</context>
<context>
    <name>CompareJob</name>
    <message>
        <source>That file couldn’t be opened as a PDF.</source>
        <translation>이 파일을 PDF로 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>These documents differ too much to compare word by word.</source>
        <translation>두 문서의 차이가 너무 커서 단어별로 비교할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Changed</source>
        <translation>변경됨</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>제거됨</translation>
    </message>
    <message>
        <source>Identical Text</source>
        <translation>동일한 텍스트</translation>
    </message>
    <message>
        <source>The words match. Layout or images may still differ.</source>
        <translation>단어는 일치합니다. 레이아웃이나 이미지는 다를 수 있습니다.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>Page %1 → %2</source>
        <translation>%1 → %2페이지</translation>
    </message>
    <message>
        <source>No differences in the text</source>
        <translation>텍스트에 차이가 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>변경 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>This document</source>
        <translation>이 문서</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Comparing with “%1”…</source>
        <translation>‘%1’과(와) 비교하는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Choose the PDF to compare with this one.</source>
        <translation>이 문서와 비교할 PDF를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CompressPDFIntent</name>
    <message>
        <source>Reduce PDF File Size</source>
        <translation>PDF 파일 크기 줄이기</translation>
    </message>
</context>
<context>
    <name>CompressionLevel</name>
    <message>
        <source>High Quality</source>
        <translation>고화질</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>최소</translation>
    </message>
</context>
<context>
    <name>DefaultZoom</name>
    <message>
        <source>Fit width, up to 125%</source>
        <translation>페이지 너비, 최대 125%</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>페이지 너비</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>전체 페이지</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save Changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1”?</source>
        <translation>‘%1’의 변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>저장하지 않으면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>가리기 적용</translation>
    </message>
    <message numerus="yes">
        <source>%n marks aren’t applied yet.</source>
        <translation>
            <numerusform>%n개의 표시가 아직 적용되지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. Closing drops them, and the file keeps everything under them.</source>
        <translation>표시는 화면에서만 그 아래 내용을 가립니다. 닫으면 표시는 사라지고, 파일에는 그 아래 내용이 모두 남습니다.</translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. A file saved without applying them still holds everything under them.</source>
        <translation>표시는 화면에서만 그 아래 내용을 가립니다. 적용하지 않고 저장한 파일에는 그 아래 내용이 모두 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Save Without Applying</source>
        <translation>적용하지 않고 저장</translation>
    </message>
    <message>
        <source>Close Without Applying</source>
        <translation>적용하지 않고 닫기</translation>
    </message>
    <message>
        <source>The file “%1” has been changed by another application.</source>
        <translation>다른 응용 프로그램이 파일 ‘%1’을(를) 변경했습니다.</translation>
    </message>
    <message>
        <source>Saving replaces the other application’s version with yours. Save anyway?</source>
        <translation>저장하면 다른 응용 프로그램의 버전이 사용자의 버전으로 바뀝니다. 그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>그래도 저장</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>DocumentFileError</name>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>파일 ‘%1’이(가) 존재하지 않아 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>파일 ‘%1’을(를) 볼 수 있는 권한이 없어 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t in the correct format.</source>
        <translation>파일 ‘%1’의 형식이 올바르지 않아 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The document couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>문서를 PDF로 기록할 수 없어 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The document “%1” couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>문서 ‘%1’을(를) PDF로 기록할 수 없어 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>파일 ‘%1’을(를) 폴더 ‘%2’에 저장할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the volume is read only.</source>
        <translation>볼륨이 읽기 전용이어서 파일 ‘%1’을(를) 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because there isn’t enough space.</source>
        <translation>공간이 부족하여 파일 ‘%1’을(를) 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>폴더 ‘%2’이(가) 존재하지 않아 파일 ‘%1’을(를) 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved: it couldn’t be written without earlier versions of what was redacted.</source>
        <translation>문서 ‘%1’을(를) 저장하지 않았습니다. 가린 내용의 이전 버전 없이 기록할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved because Tolva still found %2.</source>
        <translation>Tolva가 아직 %2을(를) 찾았기 때문에 문서 ‘%1’을(를) 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>파일 ‘%1’을(를) 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved (%2).</source>
        <translation>파일 ‘%1’을(를) 저장하지 못했습니다(%2).</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is damaged.</source>
        <translation>파일 ‘%1’이(가) 손상되어 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is locked with a password.</source>
        <translation>파일 ‘%1’이(가) 암호로 보호되어 있어 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because reading it takes too long.</source>
        <translation>파일 ‘%1’은(는) 읽는 데 너무 오래 걸려 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because Tolva couldn’t check it safely.</source>
        <translation>Tolva가 파일 ‘%1’을(를) 안전하게 확인할 수 없어 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ExtractPagesIntent</name>
    <message>
        <source>Extract PDF Pages</source>
        <translation>PDF 페이지 추출</translation>
    </message>
</context>
<context>
    <name>InkColor</name>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
</context>
<context>
    <name>InspectorTab</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Highlight</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>텍스트 상자</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
</context>
<context>
    <name>MergePDFsIntent</name>
    <message>
        <source>Merge PDFs</source>
        <translation>PDF 병합</translation>
    </message>
</context>
<context>
    <name>OCRJob</name>
    <message>
        <source>Text recognition failed on this page.</source>
        <translation>이 페이지에서 텍스트 인식에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>PDFDocument</name>
    <message>
        <source>This PDF is locked with a password.</source>
        <translation>이 PDF는 암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <source>The file isn’t a PDF Tolva can read.</source>
        <translation>이 파일은 Tolva가 읽을 수 있는 PDF가 아닙니다.</translation>
    </message>
    <message>
        <source>This PDF is damaged and can’t be opened.</source>
        <translation>이 PDF는 손상되어 열 수 없습니다.</translation>
    </message>
    <message>
        <source>That password didn’t open the PDF.</source>
        <translation>이 암호로는 PDF를 열 수 없었습니다.</translation>
    </message>
    <message>
        <source>This PDF takes too long to read and wasn’t opened.</source>
        <translation>이 PDF는 읽는 데 너무 오래 걸려 열지 않았습니다.</translation>
    </message>
    <message>
        <source>This PDF couldn’t be checked safely and wasn’t opened.</source>
        <translation>이 PDF는 안전하게 확인할 수 없어 열지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>PDFOperations</name>
    <message>
        <source>“%1” isn’t a PDF Tolva can read.</source>
        <translation>‘%1’은(는) Tolva가 읽을 수 있는 PDF가 아닙니다.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a page range Tolva understands. Try something like 1-3, 5.</source>
        <translation>‘%1’은(는) Tolva가 이해할 수 있는 페이지 범위가 아닙니다. 1-3, 5와 같이 입력해 보십시오.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Redaction couldn&apos;t be verified; text remained: %1</source>
        <translation>가리기를 확인할 수 없었습니다. 텍스트가 남아 있습니다: %1</translation>
    </message>
    <message>
        <source>There were no pages to work with.</source>
        <translation>작업할 페이지가 없었습니다.</translation>
    </message>
    <message>
        <source>“%1” is locked with a password.</source>
        <translation>‘%1’은(는) 암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <source>a file that couldn&apos;t be written without earlier versions of what was removed</source>
        <translation>제거한 내용의 이전 버전 없이 기록할 수 없었던 파일</translation>
    </message>
    <message numerus="yes">
        <source>“%1” goes past the last page: the document has %n pages.</source>
        <translation>
            <numerusform>‘%1’은(는) 마지막 페이지를 넘어섭니다. 이 문서는 %n페이지입니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Extract Pages</source>
        <translation>페이지 추출</translation>
    </message>
    <message>
        <source>Extract Page…</source>
        <translation>페이지 추출…</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Pages…</source>
        <translation>
            <numerusform>%n페이지 추출…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>페이지 삭제</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Pages</source>
        <translation>
            <numerusform>%n페이지 삭제</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted Pages.pdf</source>
        <translation>추출한 페이지.pdf</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>빈 페이지 삽입</translation>
    </message>
    <message>
        <source>Insert from File…</source>
        <translation>파일에서 삽입…</translation>
    </message>
    <message>
        <source>Choose PDFs to insert after page %1.</source>
        <translation>%1페이지 뒤에 삽입할 PDF를 선택하세요.</translation>
    </message>
    <message>
        <source>The file couldn’t be saved.</source>
        <translation>파일을 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>PageEdits</name>
    <message>
        <source>locked with a password</source>
        <translation>암호로 보호됨</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>손상됨</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>not a PDF</source>
        <translation>PDF가 아님</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>‘%1’(%2)</translation>
    </message>
    <message>
        <source>Not inserted: %1.</source>
        <translation>삽입되지 않음: %1.</translation>
    </message>
    <message>
        <source>Compressed: %1 → %2</source>
        <translation>압축됨: %1 → %2</translation>
    </message>
    <message>
        <source>too slow to read</source>
        <translation>읽는 데 시간이 너무 오래 걸림</translation>
    </message>
    <message>
        <source>couldn’t be checked</source>
        <translation>확인할 수 없음</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Continuous scroll</source>
        <translation>연속 스크롤</translation>
    </message>
    <message>
        <source>Two pages side by side</source>
        <translation>두 페이지 나란히</translation>
    </message>
    <message>
        <source>One page at a time</source>
        <translation>한 번에 한 페이지</translation>
    </message>
</context>
<context>
    <name>PageThumbnail</name>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
</context>
<context>
    <name>PersonalDataKind</name>
    <message>
        <source>Email Addresses</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Card Numbers</source>
        <translation>카드 번호</translation>
    </message>
    <message>
        <source>Social Security Numbers</source>
        <translation>사회 보장 번호</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>RecognizeTextIntent</name>
    <message>
        <source>Make PDF Searchable</source>
        <translation>PDF를 검색 가능하게 만들기</translation>
    </message>
</context>
<context>
    <name>RedactPDFIntent</name>
    <message>
        <source>Redact PDF</source>
        <translation>PDF 가리기</translation>
    </message>
</context>
<context>
    <name>RedactedCopy</name>
    <message>
        <source>a copy that couldn’t be read again</source>
        <translation>다시 읽을 수 없었던 사본</translation>
    </message>
    <message>
        <source>page %1, which couldn’t be read</source>
        <translation>읽을 수 없었던 %1페이지</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved: the document couldn’t be written without earlier versions of its content.</source>
        <translation>가린 사본을 저장하지 않았습니다. 이전 버전의 내용 없이 문서를 기록할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved because Tolva still found %1.</source>
        <translation>Tolva가 아직 %1을(를) 찾았기 때문에 가린 사본을 저장하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>RedactionModel</name>
    <message>
        <source>Mark Area</source>
        <translation>영역 표시</translation>
    </message>
    <message>
        <source>Mark Text</source>
        <translation>텍스트 표시</translation>
    </message>
    <message>
        <source>A marked page is no longer in the document.</source>
        <translation>표시한 페이지가 더 이상 문서에 없습니다.</translation>
    </message>
    <message>
        <source>A redacted page couldn&apos;t be read back.</source>
        <translation>가린 페이지를 다시 읽을 수 없었습니다.</translation>
    </message>
    <message>
        <source>The document couldn&apos;t be re-read for verification.</source>
        <translation>확인을 위해 문서를 다시 읽을 수 없었습니다.</translation>
    </message>
</context>
<context>
    <name>RedactionPattern</name>
    <message>
        <source>Email addresses</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>카드 번호</translation>
    </message>
    <message>
        <source>US Social Security numbers</source>
        <translation>미국 사회 보장 번호</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>RedactionTraces</name>
    <message>
        <source>the bookmark “%1”</source>
        <translation>책갈피 ‘%1’</translation>
    </message>
    <message>
        <source>an annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>a form field</source>
        <translation>양식 필드</translation>
    </message>
    <message>
        <source>the document details</source>
        <translation>문서 정보</translation>
    </message>
    <message>
        <source>the XMP metadata</source>
        <translation>XMP 메타데이터</translation>
    </message>
    <message>
        <source>an attached file</source>
        <translation>첨부 파일</translation>
    </message>
    <message>
        <source>the attached file “%1”</source>
        <translation>첨부 파일 ‘%1’</translation>
    </message>
    <message>
        <source>the alternate text of the structure tree</source>
        <translation>구조 트리의 대체 텍스트</translation>
    </message>
    <message>
        <source>the name of a destination</source>
        <translation>대상 이름</translation>
    </message>
    <message>
        <source>the target of a link or action</source>
        <translation>링크 또는 동작의 대상</translation>
    </message>
    <message>
        <source>“%1” in %2</source>
        <translation>%2의 ‘%1’</translation>
    </message>
    <message>
        <source>“%1” on page %2</source>
        <translation>%2페이지의 ‘%1’</translation>
    </message>
    <message>
        <source>the name of a form field</source>
        <translation>양식 필드의 이름</translation>
    </message>
    <message>
        <source>the XFA form</source>
        <translation>XFA 양식</translation>
    </message>
    <message>
        <source>A group of objects on page %1 draws itself and couldn&apos;t be redacted.</source>
        <translation>%1페이지의 개체 그룹이 자기 자신을 그리므로 가릴 수 없었습니다.</translation>
    </message>
    <message>
        <source>A group of objects on page %1 is nested more than 32 deep and couldn&apos;t be redacted.</source>
        <translation>%1페이지의 개체 그룹이 32단계보다 깊이 중첩되어 가릴 수 없었습니다.</translation>
    </message>
    <message>
        <source>An image under a mark on page %1 couldn&apos;t be cleared.</source>
        <translation>%1페이지에서 표시 아래의 이미지를 지울 수 없었습니다.</translation>
    </message>
</context>
<context>
    <name>SearchResultsList</name>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sidebar</source>
        <translation>사이드바</translation>
    </message>
</context>
<context>
    <name>SidebarPane</name>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
</context>
<context>
    <name>SignatureAnnotation</name>
    <message>
        <source>Signature</source>
        <translation>서명</translation>
    </message>
</context>
<context>
    <name>SignatureStore</name>
    <message>
        <source>The signature folder could not be created: %1</source>
        <translation>서명 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved: %1</source>
        <translation>서명을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>서명을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UndoAction</name>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>단락 삭제</translation>
    </message>
    <message>
        <source>Move Paragraph</source>
        <translation>단락 이동</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>Mark for Redaction</source>
        <translation>가리기 표시</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>표시 해제</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>가리기 적용</translation>
    </message>
    <message>
        <source>Remove Metadata</source>
        <translation>메타데이터 제거</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>색상 변경</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>주석 추가</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>주석 삭제</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>페이지 삭제</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>페이지 삭제</translation>
    </message>
    <message>
        <source>Insert Pages</source>
        <translation>페이지 삽입</translation>
    </message>
    <message>
        <source>Move Pages</source>
        <translation>페이지 이동</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>페이지 삽입</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>텍스트 인식</translation>
    </message>
</context>
<context>
    <name>WorkMode</name>
    <message>
        <source>Read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>마크업</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>작성 및 서명</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>가리기</translation>
    </message>
</context>
<context>
    <name>tolva-cli</name>
    <message>
        <source>“%1” couldn&apos;t be read: %2</source>
        <translation>‘%1’을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>Try “tolva-cli %1 --help”.</source>
        <translation>‘tolva-cli %1 --help’를 실행해 보십시오.</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>‘%1’(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>Name a PDF file.</source>
        <translation>PDF 파일을 지정하십시오.</translation>
    </message>
    <message>
        <source>Name the PDF files.</source>
        <translation>PDF 파일들을 지정하십시오.</translation>
    </message>
    <message>
        <source>Name one PDF file only (given: %1).</source>
        <translation>PDF 파일은 하나만 지정하십시오(지정한 수: %1).</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory for this file.</source>
        <translation>이 파일을 처리할 메모리가 부족했습니다.</translation>
    </message>
    <message>
        <source>“%1” is no quality; use high, balanced or smallest.</source>
        <translation>‘%1’은(는) 품질 값이 아닙니다. high, balanced, smallest 중 하나를 사용하십시오.</translation>
    </message>
    <message>
        <source>It couldn&apos;t be made smaller; the copy is the same as the file.</source>
        <translation>더 작게 만들 수 없었습니다. 사본이 원래 파일과 같습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pages</source>
        <translation>
            <numerusform>%1: %2/%n페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no kind of personal data; use email, phone, card, ssn or date.</source>
        <translation>‘%1’은(는) 개인 정보 종류가 아닙니다. email, phone, card, ssn, date 중 하나를 사용하십시오.</translation>
    </message>
    <message>
        <source>--keep-metadata and --metadata-only exclude each other.</source>
        <translation>--keep-metadata와 --metadata-only는 함께 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>--metadata-only takes no phrase and no personal data.</source>
        <translation>--metadata-only에는 문구나 개인 정보를 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Name a phrase (--phrase) or personal data (--personal-data), or give --metadata-only.</source>
        <translation>문구(--phrase)나 개인 정보(--personal-data)를 지정하거나 --metadata-only를 지정하십시오.</translation>
    </message>
    <message>
        <source>Nothing matched; no text was removed.</source>
        <translation>일치하는 항목이 없어 텍스트를 제거하지 않았습니다.</translation>
    </message>
    <message>
        <source>Matches removed: %1.</source>
        <translation>제거한 일치 항목: %1.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be written: %2</source>
        <translation>%1을(를) 기록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>폴더 %1이(가) 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>The folder of %1 doesn&apos;t exist.</source>
        <translation>%1의 폴더가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is one of the files to read; Tolva never writes over them.</source>
        <translation>%1은(는) 읽을 파일 중 하나입니다. Tolva는 이 파일을 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation>%1이(가) 이미 있습니다. 바꾸려면 --force를 추가하십시오.</translation>
    </message>
    <message>
        <source>No language data “%1” is installed (installed: %2).</source>
        <translation>언어 데이터 ‘%1’이(가) 설치되어 있지 않습니다(설치됨: %2).</translation>
    </message>
    <message>
        <source>No page looked scanned; no text was added.</source>
        <translation>스캔한 것으로 보이는 페이지가 없어 텍스트를 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationInspector</name>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>주석 삭제</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정일</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationList</name>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>No Annotations</source>
        <translation>주석 없음</translation>
    </message>
    <message>
        <source>Highlights, notes and drawings you add appear here.</source>
        <translation>추가한 하이라이트, 메모, 그림이 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>tolva::ApplyRedactionsSheet</name>
    <message>
        <source>Apply Redactions</source>
        <translation>가리기 적용</translation>
    </message>
    <message>
        <source>Text, image pixels and shapes under the marks are removed from the file, not just covered.</source>
        <translation>표시 아래의 텍스트, 이미지 픽셀, 도형은 가려지는 것이 아니라 파일에서 제거됩니다.</translation>
    </message>
    <message>
        <source>Also remove document details (title, author, subject, keywords)</source>
        <translation>문서 정보(제목, 작성자, 주제, 키워드)도 제거</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n redactions?</source>
        <extracomment>The number of marks about to be applied.</extracomment>
        <translation>
            <numerusform>가리기 %n개를 적용하시겠습니까?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::AssistantPanel</name>
    <message>
        <source>Open Link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Open this address outside Tolva?</source>
        <translation>이 주소를 Tolva 밖에서 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Key dates, names and amounts</source>
        <translation>주요 날짜, 이름 및 금액</translation>
    </message>
    <message>
        <source>Explain the selected text</source>
        <translation>선택한 텍스트 설명</translation>
    </message>
    <message>
        <source>Translate the selected text</source>
        <translation>선택한 텍스트 번역</translation>
    </message>
    <message>
        <source>Ask about this document</source>
        <translation>이 문서에 대해 질문하기</translation>
    </message>
    <message>
        <source>Ask Is Unavailable</source>
        <translation>질문을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>이 문서에 질문하기</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and point to the pages they&apos;re based on. Nothing is uploaded.</source>
        <translation>답변은 이 컴퓨터에서 실행되는 언어 모델이 작성하며 근거가 된 페이지를 가리킵니다. 아무것도 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Clear Conversation</source>
        <translation>대화 지우기</translation>
    </message>
</context>
<context>
    <name>tolva::CompressSheet</name>
    <message>
        <source>Save as Copy</source>
        <translation>사본으로 저장</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>파일 크기 줄이기</translation>
    </message>
    <message>
        <source>Downsamples oversized images. Text, vector art and annotations stay exactly as they are.</source>
        <translation>너무 큰 이미지를 줄입니다. 텍스트, 벡터 그래픽, 주석은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>측정 중…</translation>
    </message>
    <message>
        <source>After</source>
        <translation>이후</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save as Copy…</source>
        <translation>사본으로 저장…</translation>
    </message>
    <message>
        <source>Compress This Document</source>
        <translation>이 문서 압축</translation>
    </message>
    <message>
        <source>Images up to 220 dpi. Prints well.</source>
        <translation>이미지 최대 220dpi. 인쇄에 적합.</translation>
    </message>
    <message>
        <source>Images up to 150 dpi. Reads well on any screen.</source>
        <translation>이미지 최대 150dpi. 어떤 화면에서도 잘 읽힘.</translation>
    </message>
    <message>
        <source>Images up to 96 dpi. For email and uploads.</source>
        <translation>이미지 최대 96dpi. 이메일과 업로드용.</translation>
    </message>
    <message>
        <source>Already compact</source>
        <translation>이미 작습니다</translation>
    </message>
    <message>
        <source>%1% smaller</source>
        <extracomment>How much smaller the compressed copy is, in percent.</extracomment>
        <translation>%1% 작아짐</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>압축됨</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentAssistant</name>
    <message>
        <source>Explain: “%1%2”</source>
        <translation>설명: ‘%1%2’</translation>
    </message>
    <message>
        <source>Translate to %1: “%2%3”</source>
        <translation>번역(%1): ‘%2%3’</translation>
    </message>
    <message>
        <source>Summarize this document</source>
        <translation>이 문서 요약</translation>
    </message>
    <message>
        <source>This document has no text to read. If it is a scan, use Recognize Text first.</source>
        <translation>이 문서에는 읽을 텍스트가 없습니다. 스캔한 문서라면 먼저 텍스트 인식을 사용하십시오.</translation>
    </message>
    <message>
        <source>That was too much text for the on-device model. Try a narrower question.</source>
        <translation>로컬 모델에 비해 텍스트가 너무 많았습니다. 질문 범위를 좁혀 보십시오.</translation>
    </message>
    <message>
        <source>The on-device model declined to answer this.</source>
        <translation>로컬 모델이 이 질문에 대한 답변을 거부했습니다.</translation>
    </message>
    <message>
        <source>The answer was cut off here: it reached the most the model can write at once.</source>
        <translation>답변이 여기서 잘렸습니다. 모델이 한 번에 쓸 수 있는 최대 길이에 도달했습니다.</translation>
    </message>
    <message>
        <source>The model thought about this but wrote no answer. Try again, or ask a narrower question.</source>
        <translation>모델이 생각은 했지만 답변을 쓰지 않았습니다. 다시 시도하거나 질문 범위를 좁혀 보십시오.</translation>
    </message>
    <message>
        <source>Couldn&apos;t get an answer: %1</source>
        <translation>답변을 받지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Reading pages %1–%2 (%3 of %4)…</source>
        <translation>%1–%2페이지 읽는 중(%3/%4)…</translation>
    </message>
    <message>
        <source>Looking for a language model server on this computer…</source>
        <translation>이 컴퓨터에서 언어 모델 서버를 찾는 중…</translation>
    </message>
    <message>
        <source>Ask is turned off. Turn it on in Settings to ask questions about this document.</source>
        <translation>질문 기능이 꺼져 있습니다. 이 문서에 대해 질문하려면 설정에서 켜십시오.</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer, so that nothing leaves it. Change the server address in Settings to a local one, such as http://127.0.0.1:11434.</source>
        <translation>질문 기능은 이 컴퓨터의 언어 모델 서버만 사용하므로 아무것도 외부로 나가지 않습니다. 설정에서 서버 주소를 http://127.0.0.1:11434와 같은 로컬 주소로 바꾸십시오.</translation>
    </message>
    <message>
        <source>The language model server address in Settings can&apos;t be read. Enter one such as http://127.0.0.1:11434, or leave it empty to look on the usual ports.</source>
        <translation>설정에 있는 언어 모델 서버 주소를 읽을 수 없습니다. http://127.0.0.1:11434와 같이 입력하거나, 비워 두어 일반적인 포트에서 찾도록 하십시오.</translation>
    </message>
    <message>
        <source>No language model server is running on this computer. Start one, such as Ollama (ollama serve) or llama.cpp&apos;s llama-server, then try again.</source>
        <translation>이 컴퓨터에서 실행 중인 언어 모델 서버가 없습니다. Ollama(ollama serve)나 llama.cpp의 llama-server 등을 시작한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>No language model server answers at %1. Start it, then try again.</source>
        <translation>%1에서 응답하는 언어 모델 서버가 없습니다. 서버를 시작한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The language model server at %1 has no model yet. Download one (with Ollama: ollama pull llama3.2), then try again.</source>
        <translation>%1의 언어 모델 서버에 아직 모델이 없습니다. 모델을 내려받은 다음(Ollama: ollama pull llama3.2) 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The model “%1” isn&apos;t on the language model server at %2. Download it, or choose another model in Settings, then try again.</source>
        <translation>모델 ‘%1’이(가) %2의 언어 모델 서버에 없습니다. 내려받거나 설정에서 다른 모델을 선택한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The language model is still loading. Try again in a moment.</source>
        <translation>언어 모델을 아직 불러오는 중입니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used right now.</source>
        <translation>%1의 언어 모델 서버를 지금은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used: %2</source>
        <translation>%1의 언어 모델 서버를 사용할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentController</name>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>제목 없음 %1</translation>
    </message>
    <message>
        <source>“%1” is open in another window.</source>
        <translation>‘%1’이(가) 다른 창에서 열려 있습니다.</translation>
    </message>
    <message>
        <source>Close that window first, or save under another name.</source>
        <translation>먼저 그 창을 닫거나 다른 이름으로 저장하십시오.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>파일 ‘%1’을(를) 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentInfo</name>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지 수</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Created with</source>
        <translation>작성 프로그램</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>작성일</translation>
    </message>
    <message>
        <source>PDF version</source>
        <translation>PDF 버전</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>암호화됨</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>웹 브라우저</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentSession</name>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>도구 막대</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>속성 보기</translation>
    </message>
    <message>
        <source>Show or hide the inspector</source>
        <translation>속성 보기 표시 또는 숨기기</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentWindow</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>tolva::EditHint</name>
    <message>
        <source>Click a paragraph to edit it, drag to move it, or click empty space to add text</source>
        <translation>단락을 클릭하여 편집하고, 드래그하여 이동하거나, 빈 곳을 클릭하여 텍스트를 추가하십시오</translation>
    </message>
    <message>
        <source>Ctrl+Return or click outside to apply · Esc to cancel</source>
        <translation>Ctrl+Return 또는 바깥쪽 클릭으로 적용 · Esc로 취소</translation>
    </message>
</context>
<context>
    <name>tolva::FindAndMark</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>찾아서 표시</translation>
    </message>
    <message>
        <source>Word or phrase</source>
        <translation>단어 또는 문구</translation>
    </message>
    <message>
        <source>Also find</source>
        <translation>함께 찾기</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>모두 표시</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n</source>
        <extracomment>How many occurrences Find &amp; Mark found and marked.</extracomment>
        <translation>
            <numerusform>%n개 표시함</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>찾은 항목 없음</translation>
    </message>
</context>
<context>
    <name>tolva::HelpView</name>
    <message>
        <source>Edit text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Choose Edit in the toolbar (%1).</source>
        <translation>도구 막대에서 편집을 선택합니다(%1).</translation>
    </message>
    <message>
        <source>Hover a paragraph to see its outline, then click to change it. Lines reflow inside the paragraph.</source>
        <translation>단락 위에 포인터를 올리면 윤곽이 보이고, 클릭하면 변경할 수 있습니다. 줄은 단락 안에서 다시 배치됩니다.</translation>
    </message>
    <message>
        <source>Drag a paragraph to move it. Click empty space to add new text there.</source>
        <translation>단락을 드래그하면 이동합니다. 빈 곳을 클릭하면 그곳에 새 텍스트를 추가합니다.</translation>
    </message>
    <message>
        <source>Press %1 or click outside to apply, %2 to cancel. Clear a paragraph completely to delete it.</source>
        <translation>%1을(를) 누르거나 바깥쪽을 클릭하면 적용되고, %2을(를) 누르면 취소됩니다. 단락을 모두 지우면 삭제됩니다.</translation>
    </message>
    <message>
        <source>If the document&apos;s font lacks a letter you type, Tolva uses the closest font on your computer for that word and tells you.</source>
        <translation>입력한 글자가 문서의 글꼴에 없으면 Tolva는 그 단어에 컴퓨터에서 가장 비슷한 글꼴을 사용하고 알려 줍니다.</translation>
    </message>
    <message>
        <source>Highlight and comment</source>
        <translation>강조 및 주석</translation>
    </message>
    <message>
        <source>Choose Markup (%1), pick a tool and a color in the floating bar.</source>
        <translation>마크업(%1)을 선택하고 떠 있는 막대에서 도구와 색상을 고릅니다.</translation>
    </message>
    <message>
        <source>Highlight, underline and strikethrough work on selected text; the other tools draw on the page.</source>
        <translation>강조, 밑줄, 취소선은 선택한 텍스트에 적용되고, 나머지 도구는 페이지에 그립니다.</translation>
    </message>
    <message>
        <source>Click any markup to select it: drag to move, drag the corner dot to resize, %1 to delete.</source>
        <translation>마크업을 클릭하면 선택됩니다. 드래그하여 이동하고, 모서리 점을 드래그하여 크기를 바꾸고, %1(으)로 삭제합니다.</translation>
    </message>
    <message>
        <source>Edit a note&apos;s text or color in the inspector (%1).</source>
        <translation>메모의 텍스트나 색상은 속성 보기(%1)에서 편집합니다.</translation>
    </message>
    <message>
        <source>Fill forms and sign</source>
        <translation>양식 작성 및 서명</translation>
    </message>
    <message>
        <source>Form fields can be filled in any mode: click a field and type.</source>
        <translation>양식 필드는 어느 모드에서나 작성할 수 있습니다. 필드를 클릭하고 입력하십시오.</translation>
    </message>
    <message>
        <source>Choose Fill &amp; Sign (%1), then Sign. Draw, type or import your signature once; Tolva remembers it.</source>
        <translation>작성 및 서명(%1)을 선택한 다음 서명을 선택합니다. 서명을 한 번 그리거나 입력하거나 가져오면 Tolva가 기억합니다.</translation>
    </message>
    <message>
        <source>Click where the signature goes, then drag or resize it. Add text, today&apos;s date, ✓ or ✗ the same way.</source>
        <translation>서명이 들어갈 곳을 클릭한 다음 드래그하거나 크기를 조절합니다. 텍스트, 오늘 날짜, ✓ 또는 ✗도 같은 방법으로 추가합니다.</translation>
    </message>
    <message>
        <source>Organize pages</source>
        <translation>페이지 정리</translation>
    </message>
    <message>
        <source>Choose Pages (%1) to see every page.</source>
        <translation>페이지(%1)를 선택하면 모든 페이지가 보입니다.</translation>
    </message>
    <message>
        <source>Click, Ctrl-click or Shift-click to select. Drag to reorder. Drop PDFs from the file manager to add them.</source>
        <translation>클릭, Ctrl+클릭 또는 Shift+클릭으로 선택합니다. 드래그하여 순서를 바꿉니다. 파일 관리자에서 PDF를 끌어다 놓으면 추가됩니다.</translation>
    </message>
    <message>
        <source>Rotate, delete, insert a blank page or extract pages from the bar or the right-click menu.</source>
        <translation>회전, 삭제, 빈 페이지 삽입, 페이지 추출은 막대나 오른쪽 클릭 메뉴에서 합니다.</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>가리기</translation>
    </message>
    <message>
        <source>Choose Redact (%1). Select text or drag over any area to mark it; click a mark to unmark it.</source>
        <translation>가리기(%1)를 선택합니다. 텍스트를 선택하거나 영역을 드래그하여 표시하고, 표시를 클릭하면 해제됩니다.</translation>
    </message>
    <message>
        <source>Find &amp; Mark finds a phrase everywhere, plus emails, phone numbers, card numbers and more.</source>
        <translation>찾아서 표시는 문구를 문서 전체에서 찾고, 이메일, 전화번호, 카드 번호 등도 찾습니다.</translation>
    </message>
    <message>
        <source>Apply Redactions removes the text, image pixels and shapes under the marks from the file itself, then re-reads the pages to verify nothing is left.</source>
        <translation>가리기 적용은 표시 아래의 텍스트, 이미지 픽셀, 도형을 파일 자체에서 제거한 다음, 페이지를 다시 읽어 아무것도 남지 않았는지 확인합니다.</translation>
    </message>
    <message>
        <source>Share a fresh copy (Save Redacted Copy…): older versions of a file can still hold the original.</source>
        <translation>새 사본(가린 사본 저장…)을 공유하십시오. 파일의 이전 버전에는 원본이 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Ask and summarize</source>
        <translation>질문 및 요약</translation>
    </message>
    <message>
        <source>Press %1 to open Ask. Summarize, ask a question, or explain or translate selected text.</source>
        <translation>%1을(를) 누르면 질문이 열립니다. 요약하거나, 질문하거나, 선택한 텍스트를 설명하거나 번역하게 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and cite the pages they&apos;re based on; click a citation to go there.</source>
        <translation>답변은 이 컴퓨터에서 실행되는 언어 모델에서 나오며, 근거가 된 페이지를 인용합니다. 인용을 클릭하면 해당 페이지로 이동합니다.</translation>
    </message>
    <message>
        <source>Nothing is uploaded. You can turn Ask off in Settings.</source>
        <translation>아무것도 업로드되지 않습니다. 질문 기능은 설정에서 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Scans, size and comparing</source>
        <translation>스캔, 크기 및 비교</translation>
    </message>
    <message>
        <source>Recognize Text (%1) makes scanned pages searchable and selectable without changing how they look.</source>
        <translation>텍스트 인식(%1)은 모양을 바꾸지 않고 스캔한 페이지를 검색하고 선택할 수 있게 만듭니다.</translation>
    </message>
    <message>
        <source>Reduce File Size (%1) shrinks oversized images and shows the real result before you commit.</source>
        <translation>파일 크기 줄이기(%1)는 너무 큰 이미지를 줄이고, 확정하기 전에 실제 결과를 보여 줍니다.</translation>
    </message>
    <message>
        <source>Compare With… (%1) lists every changed word between two PDFs and highlights them side by side.</source>
        <translation>비교…(%1)는 두 PDF 사이에서 바뀐 모든 단어를 나열하고 나란히 강조합니다.</translation>
    </message>
    <message>
        <source>From the file manager&apos;s right-click menu, or with the command-line tool tolva-cli, Tolva can merge, extract pages, compress, make searchable and redact PDFs.</source>
        <translation>파일 관리자의 오른쪽 클릭 메뉴나 명령줄 도구 tolva-cli로 Tolva는 PDF를 병합하고, 페이지를 추출하고, 압축하고, 검색 가능하게 만들고, 가릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Read · Markup · Edit · Fill &amp; Sign · Pages · Redact</source>
        <translation>읽기 · 마크업 · 편집 · 작성 및 서명 · 페이지 · 가리기</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>이 문서에 질문하기</translation>
    </message>
    <message>
        <source>Find · next · previous</source>
        <translation>찾기 · 다음 · 이전</translation>
    </message>
    <message>
        <source>Highlight the selection</source>
        <translation>선택 영역 강조</translation>
    </message>
    <message>
        <source>Zoom in · out · fit · actual size</source>
        <translation>확대 · 축소 · 맞추기 · 실제 크기</translation>
    </message>
    <message>
        <source>Previous · next page</source>
        <translation>이전 · 다음 페이지</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>속성 보기</translation>
    </message>
    <message>
        <source>Recognize text</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>Reduce file size</source>
        <translation>파일 크기 줄이기</translation>
    </message>
    <message>
        <source>Compare with another PDF</source>
        <translation>다른 PDF와 비교</translation>
    </message>
    <message>
        <source>Apply a text edit · cancel</source>
        <translation>텍스트 편집 적용 · 취소</translation>
    </message>
    <message>
        <source>Delete the selected markup</source>
        <translation>선택한 마크업 삭제</translation>
    </message>
    <message>
        <source>Welcome window</source>
        <translation>환영 창</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva 도움말</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>안내서</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
</context>
<context>
    <name>tolva::Inspector</name>
    <message>
        <source>Inspector</source>
        <translation>속성 보기</translation>
    </message>
</context>
<context>
    <name>tolva::LocalModelRequest</name>
    <message>
        <source>The language model is gone.</source>
        <translation>언어 모델이 사라졌습니다.</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer.</source>
        <translation>질문 기능은 이 컴퓨터의 언어 모델 서버만 사용합니다.</translation>
    </message>
    <message>
        <source>The language model server ended the answer before it was complete.</source>
        <translation>언어 모델 서버가 답변을 끝까지 마치기 전에 종료했습니다.</translation>
    </message>
    <message>
        <source>The language model server reported an error: %1</source>
        <translation>언어 모델 서버가 오류를 보고했습니다: %1</translation>
    </message>
    <message>
        <source>The language model server asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>언어 모델 서버가 API 키를 요구합니다. Tolva는 키를 보관하지 않습니다. 이 컴퓨터에서 키 없이 서버를 시작하십시오.</translation>
    </message>
    <message>
        <source>The language model server answered with HTTP status %1.</source>
        <translation>언어 모델 서버가 HTTP 상태 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>No language model server answers at %1 any more.</source>
        <translation>%1에서 더 이상 응답하는 언어 모델 서버가 없습니다.</translation>
    </message>
    <message>
        <source>The language model server closed the connection before the answer was complete.</source>
        <translation>언어 모델 서버가 답변을 마치기 전에 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The language model server stopped answering.</source>
        <translation>언어 모델 서버가 응답을 멈췄습니다.</translation>
    </message>
    <message>
        <source>The language model server at %1 couldn&apos;t be reached.</source>
        <translation>%1의 언어 모델 서버에 연결할 수 없었습니다.</translation>
    </message>
</context>
<context>
    <name>tolva::MarkupBar</name>
    <message>
        <source>Line width</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A line width in points, in the markup bar&apos;s width menu.</extracomment>
        <translation>%1pt</translation>
    </message>
    <message>
        <source>Select text to mark it</source>
        <translation>텍스트를 선택하여 표시</translation>
    </message>
    <message>
        <source>Drag to draw</source>
        <translation>드래그하여 그리기</translation>
    </message>
    <message>
        <source>Click to place a note</source>
        <translation>클릭하여 메모 배치</translation>
    </message>
    <message>
        <source>Click to place a text box</source>
        <translation>클릭하여 텍스트 상자 배치</translation>
    </message>
    <message>
        <source>Drag to draw a shape</source>
        <translation>드래그하여 도형 그리기</translation>
    </message>
</context>
<context>
    <name>tolva::MessageBubble</name>
    <message>
        <source>p. %1</source>
        <translation>%1쪽</translation>
    </message>
</context>
<context>
    <name>tolva::ModePicker</name>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
</context>
<context>
    <name>tolva::ModelServerProbe</name>
    <message>
        <source>it doesn&apos;t answer like Ollama.</source>
        <translation>Ollama처럼 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>it asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>API 키를 요구합니다. Tolva는 키를 보관하지 않습니다. 이 컴퓨터에서 키 없이 서버를 시작하십시오.</translation>
    </message>
    <message>
        <source>it answers neither like Ollama nor like an OpenAI-compatible server.</source>
        <translation>Ollama처럼도, OpenAI 호환 서버처럼도 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>it didn&apos;t list its models.</source>
        <translation>모델 목록을 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>tolva::OCRSheet</name>
    <message>
        <source>Recognize Text</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>Makes scanned pages searchable and selectable. The page looks exactly the same; recognition runs on this computer.</source>
        <translation>스캔한 페이지를 검색하고 선택할 수 있게 만듭니다. 페이지 모양은 그대로이며, 인식은 이 컴퓨터에서 실행됩니다.</translation>
    </message>
    <message>
        <source>Only pages without text</source>
        <translation>텍스트가 없는 페이지만</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>인식</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page being recognised, and how many there are.</extracomment>
        <translation>%1/%2페이지</translation>
    </message>
    <message>
        <source>No pages needed recognizing.</source>
        <translation>인식할 페이지가 없었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln줄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>Recognized %1 on %2.</source>
        <extracomment>The lines written and the pages given a text layer (&quot;1 line&quot;, &quot;3 pages&quot;).</extracomment>
        <translation>%2에서 %1을(를) 인식했습니다.</translation>
    </message>
</context>
<context>
    <name>tolva::OpeningWindow</name>
    <message>
        <source>Opening “%1”…</source>
        <translation>‘%1’을(를) 여는 중…</translation>
    </message>
</context>
<context>
    <name>tolva::OrganizerBar</name>
    <message>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>빈 페이지 삽입</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Thumbnail Size</source>
        <translation>썸네일 크기</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n페이지</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n개 선택됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OutlineList</name>
    <message>
        <source>No Contents</source>
        <translation>목차 없음</translation>
    </message>
    <message>
        <source>This PDF has no table of contents.</source>
        <translation>이 PDF에는 목차가 없습니다.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>목차</translation>
    </message>
</context>
<context>
    <name>tolva::PageIndicator</name>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>페이지로 이동</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>확대/축소 비율</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>tolva::PageOrganizer</name>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
</context>
<context>
    <name>tolva::ParagraphEditing</name>
    <message>
        <source>%1 isn&apos;t in this document&apos;s font; words using it will be drawn in the closest font on your computer.</source>
        <extracomment>%1: the letters, each in quotation marks.</extracomment>
        <translation>%1은(는) 이 문서의 글꼴에 없습니다. 이 글자를 쓰는 단어는 컴퓨터에서 가장 비슷한 글꼴로 그려집니다.</translation>
    </message>
    <message>
        <source>Paragraph deleted. To remove text so no tool can recover it, use Redact.</source>
        <translation>단락을 삭제했습니다. 어떤 도구로도 복구할 수 없게 텍스트를 없애려면 가리기를 사용하십시오.</translation>
    </message>
    <message>
        <source>Some new letters weren&apos;t in %1, so %2 draws them.</source>
        <extracomment>%1: the document&apos;s font; %2: the font that draws the letters instead.</extracomment>
        <translation>새 글자 일부가 %1에 없어서 %2(으)로 그립니다.</translation>
    </message>
    <message>
        <source>The paragraph grew and may overlap what&apos;s below it.</source>
        <translation>단락이 커져서 아래 내용과 겹칠 수 있습니다.</translation>
    </message>
    <message>
        <source>What you typed is on the clipboard.</source>
        <translation>입력한 내용은 클립보드에 있습니다.</translation>
    </message>
</context>
<context>
    <name>tolva::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
</context>
<context>
    <name>tolva::RedactBar</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>찾아서 표시</translation>
    </message>
    <message>
        <source>Mark every occurrence of a word or pattern</source>
        <translation>단어나 패턴이 나오는 모든 곳 표시</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>가리기 적용</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Mark text by selecting it, or mark any area by dragging</source>
        <translation>텍스트는 선택하여, 영역은 드래그하여 표시합니다</translation>
    </message>
    <message>
        <source>Drag to mark an area · click a mark to remove it</source>
        <translation>드래그하여 영역 표시 · 표시를 클릭하여 제거</translation>
    </message>
    <message>
        <source>Select text to mark it · click a mark to remove it</source>
        <translation>텍스트를 선택하여 표시 · 표시를 클릭하여 제거</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>표시 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <extracomment>A count of marks, the first half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>표시 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <extracomment>A count of pages, the second half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>&quot;3 marks&quot; on &quot;2 pages&quot;.</extracomment>
        <translation>%2에 %1</translation>
    </message>
</context>
<context>
    <name>tolva::RedactionReportSheet</name>
    <message>
        <source>Save Redacted Copy</source>
        <translation>가린 사본 저장</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>Redaction Report</source>
        <translation>가리기 보고서</translation>
    </message>
    <message>
        <source>Earlier versions of this file can still hold the original. Share a fresh copy.</source>
        <translation>이 파일의 이전 버전에는 원본이 남아 있을 수 있습니다. 새 사본을 공유하십시오.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Save Redacted Copy…</source>
        <translation>가린 사본 저장…</translation>
    </message>
    <message>
        <source>Characters removed</source>
        <translation>제거한 문자</translation>
    </message>
    <message>
        <source>Images cleared</source>
        <translation>지운 이미지</translation>
    </message>
    <message>
        <source>Shapes removed</source>
        <translation>제거한 도형</translation>
    </message>
    <message>
        <source>Comments and links removed</source>
        <translation>제거한 주석과 링크</translation>
    </message>
    <message>
        <source>Neighboring text kept as images</source>
        <translation>이미지로 보존한 주변 텍스트</translation>
    </message>
    <message>
        <source>Neighboring words that couldn&apos;t be kept</source>
        <translation>보존하지 못한 주변 단어</translation>
    </message>
    <message>
        <source>Still found: %1</source>
        <translation>아직 발견됨: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more places</source>
        <translation>
            <numerusform>외 %n곳</numerusform>
        </translation>
    </message>
    <message>
        <source>Redactions applied and verified</source>
        <translation>가리기를 적용하고 확인했습니다</translation>
    </message>
    <message>
        <source>Some text may remain</source>
        <translation>텍스트가 남아 있을 수 있습니다</translation>
    </message>
    <message>
        <source>Tolva re-read every redacted page and found no text left under the marks.</source>
        <translation>Tolva가 가린 모든 페이지를 다시 읽었고 표시 아래에서 텍스트를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Tolva re-read the pages and still found text under some marks. Review them before sharing.</source>
        <translation>Tolva가 페이지를 다시 읽은 결과 일부 표시 아래에서 아직 텍스트를 찾았습니다. 공유하기 전에 확인하십시오.</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>가림</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::ScanBanner</name>
    <message>
        <source>This PDF is a scan. Make it searchable to find and select its text.</source>
        <translation>이 PDF는 스캔한 문서입니다. 텍스트를 찾고 선택하려면 검색 가능하게 만드십시오.</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>tolva::SearchResultsList</name>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>철자를 확인하거나 다시 검색해 보세요.</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1개 일치</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>‘%1’에 대한 결과 없음</translation>
    </message>
</context>
<context>
    <name>tolva::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>마크업</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인 정보 보호</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>화면 모드:</translation>
    </message>
    <message>
        <source>Open documents at:</source>
        <translation>문서를 열 때:</translation>
    </message>
    <message>
        <source>Page layout:</source>
        <translation>페이지 배치:</translation>
    </message>
    <message>
        <source>Show the Welcome window when Tolva opens</source>
        <translation>Tolva를 열 때 환영 창 보기</translation>
    </message>
    <message>
        <source>Same as the system (%1)</source>
        <translation>시스템과 동일(%1)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Tolva will use %1 the next time it opens.</source>
        <translation>Tolva는 다음에 열 때 %1을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>작성자 이름:</translation>
    </message>
    <message>
        <source>Shown with your comments and highlights in other PDF apps.</source>
        <translation>다른 PDF 앱에서 사용자의 주석 및 강조와 함께 표시됩니다.</translation>
    </message>
    <message>
        <source>Starting color:</source>
        <translation>시작 색상:</translation>
    </message>
    <message>
        <source>No saved signatures yet.</source>
        <translation>저장된 서명이 아직 없습니다.</translation>
    </message>
    <message>
        <source>Signatures are kept in Tolva&apos;s private folder on this computer, never inside your documents until you place one.</source>
        <translation>서명은 이 컴퓨터에 있는 Tolva의 개인 폴더에 보관되며, 직접 배치하기 전에는 문서 안에 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>새 서명…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Ask and Summarize with a language model on this computer</source>
        <translation>이 컴퓨터의 언어 모델로 질문 및 요약</translation>
    </message>
    <message>
        <source>Runs on this computer with a language model server of your own. Tolva never uploads your documents, and has no account, analytics or tracking.</source>
        <translation>이 컴퓨터에서 사용자 자신의 언어 모델 서버로 실행됩니다. Tolva는 문서를 업로드하지 않으며, 계정, 분석, 추적이 없습니다.</translation>
    </message>
</context>
<context>
    <name>tolva::SignBar</name>
    <message>
        <source>Sign</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>체크 표시</translation>
    </message>
    <message>
        <source>Cross Mark</source>
        <translation>X 표시</translation>
    </message>
    <message>
        <source>Click a field to fill it, or pick something to place</source>
        <translation>필드를 클릭하여 작성하거나 배치할 항목을 고르십시오</translation>
    </message>
    <message>
        <source>Click where you want to sign</source>
        <translation>서명할 곳을 클릭하십시오</translation>
    </message>
    <message>
        <source>Click to type on the page</source>
        <translation>클릭하여 페이지에 입력</translation>
    </message>
    <message>
        <source>Click to add today&apos;s date</source>
        <translation>클릭하여 오늘 날짜 추가</translation>
    </message>
    <message>
        <source>Click to place the mark</source>
        <translation>클릭하여 표시 배치</translation>
    </message>
    <message>
        <source>No saved signatures</source>
        <translation>저장된 서명 없음</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Delete Signature</source>
        <translation>서명 삭제</translation>
    </message>
    <message>
        <source>Signature %1</source>
        <translation>서명 %1</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>새 서명…</translation>
    </message>
</context>
<context>
    <name>tolva::SignatureCaptureSheet</name>
    <message>
        <source>Method</source>
        <translation>방법</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>이미지 (%1)</translation>
    </message>
    <message>
        <source>New Signature</source>
        <translation>새 서명</translation>
    </message>
    <message>
        <source>Black Ink</source>
        <translation>검은색 잉크</translation>
    </message>
    <message>
        <source>Blue Ink</source>
        <translation>파란색 잉크</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>서명 저장</translation>
    </message>
    <message>
        <source>Sign here with your trackpad or mouse</source>
        <translation>트랙패드나 마우스로 여기에 서명하십시오</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>이미지 선택…</translation>
    </message>
    <message>
        <source>A photo of your signature on white paper works best.</source>
        <translation>흰 종이에 쓴 서명을 찍은 사진이 가장 좋습니다.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>The signature could not be made.</source>
        <translation>서명을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>서명을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>이미지 선택</translation>
    </message>
</context>
<context>
    <name>tolva::SignaturePad</name>
    <message>
        <source>Signature pad</source>
        <translation>서명 패드</translation>
    </message>
</context>
<context>
    <name>tolva::ThumbnailList</name>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>최근 항목 열기(&amp;R)</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>메뉴 지우기</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>이동(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>Markup Tool</source>
        <translation>마크업 도구</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>페이지(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>사이드바 가리기</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaPDFView</name>
    <message>
        <source>Type here</source>
        <translation>여기에 입력</translation>
    </message>
</context>
<context>
    <name>tolva::UndoManager</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 다시 실행</translation>
    </message>
</context>
<context>
    <name>tolva::WelcomeView</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Change the real text of any PDF. Lines reflow, fonts match.</source>
        <translation>어떤 PDF든 실제 텍스트를 바꿉니다. 줄은 다시 배치되고 글꼴은 맞춰집니다.</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>마크업</translation>
    </message>
    <message>
        <source>Highlight, underline, draw, comment.</source>
        <translation>강조, 밑줄, 그리기, 주석.</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>작성 및 서명</translation>
    </message>
    <message>
        <source>Fill forms and sign in seconds.</source>
        <translation>양식 작성과 서명을 몇 초 만에.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Reorder, rotate, insert, merge, extract.</source>
        <translation>순서 변경, 회전, 삽입, 병합, 추출.</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>가리기</translation>
    </message>
    <message>
        <source>Remove text for good, then verify it&apos;s gone.</source>
        <translation>텍스트를 완전히 제거하고 사라졌는지 확인합니다.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Summaries and answers on this computer, with page citations.</source>
        <translation>이 컴퓨터에서 요약과 답변을, 페이지 인용과 함께.</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Tolva에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Edit, sign and protect PDFs. Privately.</source>
        <translation>PDF를 편집하고, 서명하고, 보호하세요. 비공개로.</translation>
    </message>
    <message>
        <source>Open a PDF…</source>
        <translation>PDF 열기…</translation>
    </message>
    <message>
        <source>New Blank PDF</source>
        <translation>새 빈 PDF</translation>
    </message>
    <message>
        <source>Show at launch</source>
        <translation>시작할 때 보기</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>할 수 있는 일</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근 항목</translation>
    </message>
</context>
</TS>
